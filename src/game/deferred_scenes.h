#pragma once
// Scenes that start-up leaves for after the first screen is on display, so that screen comes
// sooner. Once started they are built one a frame, in the order they were given; a state whose
// scene is among them waits for it before it loads, and starts the loads if nothing has yet.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Scene;
}

class DeferredScenes {
 public:
  // Told of each scene once it is built, with the milliseconds its build took.
  using LoadedCallback = std::function<void(engine::Scene& scene, long long milliseconds)>;

  DeferredScenes();

  // A scene loaded later instead of now. Refused with an error line once the loads have
  // started (the scene would be left out) or for a name already deferred (it would be built twice).
  void Defer(std::string sceneName, LoadedCallback onLoaded = {});
  // Starts the loads: the next frame builds the first scene. Once started, again does nothing.
  void Start();
  // Whether a state showing this scene can load now: true unless the scene is deferred and not
  // built yet, and then the loads are started. A scene whose build failed counts as there, so
  // the state goes on and says what is missing instead of waiting forever.
  bool Ready(std::string_view sceneName);

  bool started() const { return _state->started; }
  // Every deferred scene has been built (or failed to build).
  bool done() const { return _state->next == _state->entries.size(); }

 private:
  struct Entry {
    std::string name;
    LoadedCallback onLoaded;
  };
  // Shared with the queued build, which finds it gone when the game was destroyed meanwhile.
  struct State {
    std::vector<Entry> entries;
    size_t next = 0;  // entries before it are built
    bool started = false;
  };
  static void BuildNext(const std::weak_ptr<State>& state);

  std::shared_ptr<State> _state;
};
