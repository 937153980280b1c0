// Gridbound: command line → engine::App → the start-up scene.
#include <cstdio>

#include "engine/app.h"
#include "engine/app_config.h"
#include "engine/localization.h"
#include "foundation/build_version.h"
#include "scenes/game_scenes.h"

int main(int argc, char** argv) {
  engine::CommandLineResult command = engine::ParseCommandLine(argc, argv);
  if (!command.ok()) {
    std::fprintf(stderr, "gridbound: %s\n%s", command.error.c_str(), engine::CommandLineUsage());
    return 2;
  }
  const engine::AppConfig& config = command.config;
  if (config.showHelp) {
    std::fputs(engine::CommandLineUsage(), stdout);
    return 0;
  }
  if (config.showVersion) {
    BuildVersion version;
    version.ReadFile();
    std::printf("Gridbound %s\n", version.ToString().c_str());
    return 0;
  }
  RegisterGameScenes();
  engine::Localization::Init();
  engine::App app(config);
  return app.Run();
}
