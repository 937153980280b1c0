/*
 * Connects the game's picture to the operating system: display sleep, process start time and
 * fullscreen switching. A fullscreen request goes to the installed handler when there is one, and
 * otherwise just sets the flag. The launch time is read from /proc and comes out as 0 when it
 * cannot be parsed.
 */
#include "engine/screen.h"

#include <SDL.h>
#include <time.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>

namespace engine {

namespace {
std::function<void(bool)>& FullscreenHandler() {
  static std::function<void(bool)> handler;
  return handler;
}
}  // namespace

void Screen::KeepAwake() { SDL_DisableScreenSaver(); }

double Screen::MillisecondsSinceLaunch() {
  // Field 22 of /proc/self/stat: the start in clock ticks since boot (after the command name,
  // which may hold spaces, so count from its closing parenthesis).
  std::ifstream file("/proc/self/stat");
  std::string stat((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  // The command name may itself contain parentheses, so the last one in the line is the one that
  // ends it.
  const size_t close = stat.rfind(')');
  if (close == std::string::npos) return 0;
  std::istringstream fields(stat.substr(close + 2));
  std::string field;
  // The text after the parenthesis starts at field 3, so this skips fields 3 to 21 and leaves
  // field 22 next.
  for (int i = 3; i < 22 && fields >> field; ++i) {
  }
  unsigned long long ticks = 0;
  if (!(fields >> ticks)) return 0;
  timespec now{};
  // CLOCK_BOOTTIME includes time spent suspended, as the start stamp does, so the difference stays
  // right after a sleep.
  clock_gettime(CLOCK_BOOTTIME, &now);
  const double started = static_cast<double>(ticks) / static_cast<double>(sysconf(_SC_CLK_TCK));
  const double elapsed = static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9 - started;
  return elapsed > 0 ? elapsed * 1000.0 : 0;
}

void Screen::SetFullscreen(bool fullscreen) {
  // With a handler installed s_fullscreen is not written here; NotifyFullscreen is the call that
  // records the new state.
  if (FullscreenHandler()) {
    FullscreenHandler()(fullscreen);
  } else {
    s_fullscreen = fullscreen;
  }
}

void Screen::SetFullscreenHandler(std::function<void(bool)> handler) { FullscreenHandler() = std::move(handler); }

}  // namespace engine
