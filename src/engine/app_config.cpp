/*
 * Turns the argument list into an AppConfig in one pass from left to right, where each option
 * converts and checks its own value. The first argument that is refused ends the pass with a
 * message in the result's error, and settings read before it stay in the config. Nothing is acted
 * on here: help and version only set flags for the caller. A repeated option replaces its earlier
 * value, except the screenshot requests, which add up.
 */
#include "engine/app_config.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <string_view>

namespace engine {

namespace {

// The whole text must be a number: strtoll stops at the first character it cannot use, so "12x"
// leaves end on the x and fails. On failure out keeps its old value.
bool ParseInteger(std::string_view text, long long& out) {
  if (text.empty()) return false;
  // A view need not end in a null: the "30" cut from "30:a.png" is followed by the colon, which
  // would fail the end test without this copy.
  std::string s(text);
  char* end = nullptr;
  // strtoll sets errno on overflow but never clears it, so an old error would refuse a good
  // number.
  errno = 0;
  long long v = std::strtoll(s.c_str(), &end, 10);
  if (errno != 0 || end == s.c_str() || *end != '\0') return false;
  out = v;
  return true;
}

bool ParseFloat(std::string_view text, float& out) {
  if (text.empty()) return false;
  std::string s(text);
  char* end = nullptr;
  errno = 0;
  float v = std::strtof(s.c_str(), &end);
  // strtof reads "inf" and "nan" without an error, so the finite test has to refuse them.
  if (errno != 0 || end == s.c_str() || *end != '\0' || !std::isfinite(v)) return false;
  out = v;
  return true;
}

}  // namespace

const char* CommandLineUsage() {
  return "usage: gridbound [options]\n"
         "  --fullscreen              start in fullscreen\n"
         "  --windowed                start in a window\n"
         "  --renderer auto|software|gl\n"
         "                            how the window is drawn (auto: OpenGL only with a graphics device)\n"
         "  --version                 print the version and exit\n"
         "  --assets DIR              the game's files (default: found beside the program; or set GRIDBOUND_ASSETS)\n"
         "  --help                    print this help and exit\n"
         "automation:\n"
         "  --headless                no window and no sound (offscreen drawing)\n"
         "  --frames N                quit after N frames\n"
         "  --fixed-dt S              every frame advances by S seconds\n"
         "  --seed N                  seed of the random numbers\n"
         "  --data-dir DIR            folder of the save file and other player data\n"
         "  --script FILE             play scripted input (one event per line)\n"
         "  --screenshot FRAME:FILE   write the picture after frame FRAME as a PNG (repeatable)\n"
         "  --window-screenshot FRAME:FILE\n"
         "                            write the window as shown (its size, bars included) after FRAME\n";
}

CommandLineResult ParseCommandLine(int argc, const char* const* argv) {
  CommandLineResult result;
  AppConfig& c = result.config;
  auto fail = [&](std::string message) {
    result.error = std::move(message);
    return result;
  };
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    // Moves i past the value so the loop does not read it as an option. The next argument is taken
    // whatever it looks like: "--script --headless" names a file called "--headless".
    auto value = [&](std::string_view& out) {
      if (i + 1 >= argc) return false;
      out = argv[++i];
      return true;
    };
    std::string_view v;
    if (arg == "--help" || arg == "-h") {
      c.showHelp = true;
    } else if (arg == "--version") {
      c.showVersion = true;
    } else if (arg == "--headless") {
      c.headless = true;
    } else if (arg == "--fullscreen") {
      c.windowMode = AppConfig::WindowMode::Fullscreen;
    } else if (arg == "--windowed") {
      c.windowMode = AppConfig::WindowMode::Windowed;
    } else if (arg == "--renderer") {
      if (!value(v)) return fail("--renderer needs auto, software or gl");
      if (v == "auto") {
        c.renderer = AppConfig::RendererChoice::Auto;
      } else if (v == "software") {
        c.renderer = AppConfig::RendererChoice::Software;
      } else if (v == "gl") {
        c.renderer = AppConfig::RendererChoice::OpenGL;
      } else {
        return fail("--renderer needs auto, software or gl");
      }
    } else if (arg == "--frames") {
      long long n = 0;
      // 0 is allowed and makes App::Run load the start scene and quit without running a frame. No
      // limit is the default of -1, which cannot be typed.
      if (!value(v) || !ParseInteger(v, n) || n < 0) return fail("--frames needs a whole number of frames (0 or more)");
      c.frames = n;
    } else if (arg == "--fixed-dt") {
      float s = 0;
      if (!value(v) || !ParseFloat(v, s) || s <= 0 || s > 1)
        return fail("--fixed-dt needs a time step in seconds (above 0, at most 1)");
      c.fixedDeltaTime = s;
    } else if (arg == "--seed") {
      long long n = 0;
      if (!value(v) || !ParseInteger(v, n) || n < 0) return fail("--seed needs a whole number (0 or more)");
      // Negative numbers are refused before this cast, which would turn -1 into the largest
      // unsigned value.
      c.seed = static_cast<uint64_t>(n);
    } else if (arg == "--assets") {
      if (!value(v) || v.empty()) return fail("--assets needs a folder");
      c.assetsFolder = std::string(v);
    } else if (arg == "--data-dir") {
      if (!value(v) || v.empty()) return fail("--data-dir needs a folder");
      c.dataDir = std::string(v);
    } else if (arg == "--script") {
      if (!value(v) || v.empty()) return fail("--script needs a file");
      c.scriptFile = std::string(v);
    } else if (arg == "--screenshot" || arg == "--window-screenshot") {
      const std::string flag(arg);
      if (!value(v)) return fail(flag + " needs FRAME:FILE.png");
      // Only the first colon splits, so "120:a:b.png" means frame 120 and the file "a:b.png".
      size_t colon = v.find(':');
      long long frame = 0;
      // The npos test comes first because substr would otherwise take the whole text as the frame.
      // The size test refuses "5:", where colon + 1 and the size are both 2.
      if (colon == std::string_view::npos || !ParseInteger(v.substr(0, colon), frame) || frame < 1 ||
          colon + 1 >= v.size()) {
        return fail(flag + " needs FRAME:FILE.png with FRAME 1 or more");
      }
      (arg == "--screenshot" ? c.screenshots : c.windowScreenshots)
          .push_back({frame, std::string(v.substr(colon + 1))});
    } else {
      return fail("unknown option: " + std::string(arg));
    }
  }
  return result;
}

}  // namespace engine
