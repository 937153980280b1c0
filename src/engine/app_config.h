#pragma once
// How the platform layer runs the game, from the command line.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct ScreenshotRequest {
  long long frame = 0;  // taken after this frame (counted from 1) is drawn
  std::string file;
};

struct AppConfig {
  enum class WindowMode { Default, Fullscreen, Windowed };
  // How a window is drawn. Auto: OpenGL only where a graphics device can run it; a GL that
  // only a software rasteriser would run costs memory and start-up time for nothing.
  enum class RendererChoice { Auto, Software, OpenGL };

  bool headless = false;         // offscreen video, no audio device, no window
  long long frames = -1;         // quit after this many frames (-1: run until closed)
  float fixedDeltaTime = 0;      // > 0: every frame advances by exactly this much
  std::optional<uint64_t> seed;  // random seed
  std::string dataDir;           // overrides the writable data folder
  std::string assetsFolder;      // --assets: the game's read-only files
  std::string scriptFile;        // scripted input
  std::vector<ScreenshotRequest> screenshots;
  std::vector<ScreenshotRequest> windowScreenshots;  // the window as shown, bars included
  WindowMode windowMode = WindowMode::Default;
  RendererChoice renderer = RendererChoice::Auto;
  bool showHelp = false;
  bool showVersion = false;

  std::string windowTitle = "Gridbound";
  std::string startScene = "Boot";  // the only scene the engine opens by itself
};

struct CommandLineResult {
  AppConfig config;
  std::string error;  // not empty: the arguments were refused
  bool ok() const { return error.empty(); }
};

CommandLineResult ParseCommandLine(int argc, const char* const* argv);
const char* CommandLineUsage();

}  // namespace engine
