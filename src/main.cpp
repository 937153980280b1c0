// Gridbound: command line → the game's files → engine::App → the start-up scene.
#include <cstdio>
#include <string>
#include <vector>

#include "built_in_texts.h"
#include "content/item_db.h"
#include "content/level_description_registry.h"
#include "engine/app.h"
#include "engine/app_config.h"
#include "engine/localization.h"
#include "engine/log.h"
#include "engine/resources.h"
#include "engine/resources_folder.h"
#include "engine/storage.h"
#include "foundation/build_version.h"
#include "foundation/cvar_list.h"
#include "scenes/game_scenes.h"

namespace {

std::string Joined(const std::vector<std::string>& parts) {
  std::string out;
  for (const std::string& part : parts) out += (out.empty() ? "" : ", ") + part;
  return out;
}

// Finds the game's files and points the resources at them; false (and an error line naming what
// is missing) when there is nothing the game could run from.
bool UseAssets(const engine::AppConfig& config, bool needRecords) {
  using engine::ResourcesFolder;
  ResourcesFolder::Choice choice = ResourcesFolder::Find(config.assetsFolder, ResourcesFolder::ExecutablePath());
  if (choice.folder.empty()) {
    engine::Log::Error(
        "The game's files cannot be found ({0}); looked in: {1}. Name them with --assets DIR or GRIDBOUND_ASSETS.",
        choice.error, Joined(choice.tried));
    return false;
  }
  engine::Resources::SetRoot(choice.folder);
  engine::Storage::SetStreamingAssetsFolder(choice.folder + "/StreamingAssets");
  if (!needRecords) return true;
  // Without these there is no game to play: refuse rather than open an empty one.
  const std::vector<std::string> missing = ResourcesFolder::Missing(
      choice.folder, {LevelDescriptionRegistry::RESOURCE_PATH, CVarList::ASSET_NAME, ItemDB::RESOURCE_PATH});
  if (!missing.empty()) {
    engine::Log::Error("The game's files in {0} are incomplete: {1} missing.", choice.folder, Joined(missing));
    return false;
  }
  engine::Log::Info("Game files: {0}", choice.folder);
  return true;
}

}  // namespace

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
  if (!UseAssets(config, !config.showVersion)) return 1;
  if (config.showVersion) {
    BuildVersion version;
    version.ReadFile();
    std::printf("Gridbound %s\n", version.ToString().c_str());
    return 0;
  }
  RegisterGameScenes();
  engine::Localization::SetBuiltInEnglish(BuiltInEnglishTexts());
  engine::Localization::Init();
  engine::App app(config);
  return app.Run();
}
