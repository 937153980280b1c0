#pragma once
// The running game: SDL, the window (or an offscreen picture when headless), the renderer and
// the frame loop. main() builds one from the command line and returns what Run returns.
#include <memory>

#include "engine/app_config.h"

namespace engine {

class App {
 public:
  explicit App(AppConfig config);
  ~App();
  App(const App&) = delete;
  App& operator=(const App&) = delete;

  // Starts the platform, loads the start-up scene and runs frames until the game quits, the
  // window closes or the frame limit is reached. 0 on a normal end, 1 when the platform or the
  // start-up scene cannot start, 2 when the input script cannot be read.
  int Run();

 private:
  struct Impl;
  std::unique_ptr<Impl> _impl;
};

}  // namespace engine
