#pragma once
// A short scripted sequence: calls, each with its time in seconds counted from Run. Calls fire
// strictly in the order they were added (a call whose time has come waits for every call added
// before it), several in one frame when they are due; the timeline reports finished in the update
// that fires its last call. It keeps its calls, so it can be run again.
//
// Adding a call leaves the timeline finished and idle until the next Run.
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "presentation/task.h"
#include "presentation/timeline_call.h"

class Timeline : public ITask {
 public:
  bool IsFinished() const { return _nextEventIndex >= static_cast<int>(_events.size()); }

  // `action` is called with copies of `args` (at most three; text literals are kept as strings).
  template <class F, class... A>
  void Call(float time, F&& action, A&&... args) {
    using Event = TimelineCall<Stored<A>...>;
    Append(time, std::make_shared<Event>(std::function<void(Stored<A>...)>(std::forward<F>(action)),
                                         Stored<A>(std::forward<A>(args))...));
  }

  void Run() override;
  bool Update(float dt) override;
  // Abandons the pending calls; they stay for a later Run.
  void Cleanup() override;
  // Removes every call.
  void Clear();

  int eventCount() const { return static_cast<int>(_events.size()); }
  float time() const { return _time; }

 private:
  template <class A>
  using Stored =
      std::conditional_t<std::is_same_v<std::decay_t<A>, const char*> || std::is_same_v<std::decay_t<A>, char*>,
                         std::string, std::decay_t<A>>;

  void Append(float time, std::shared_ptr<ITimelineEvent> event);

  float _time = 0;
  std::vector<float> _times;
  // Shared, so a call that clears its own timeline is not destroyed while it runs.
  std::vector<std::shared_ptr<ITimelineEvent>> _events;
  int _nextEventIndex = 0;
};
