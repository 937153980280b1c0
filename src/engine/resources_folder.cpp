/*
 * Picks the folder that holds the game's assets and checks that it contains the records the game
 * needs. Find records each candidate before testing it, so a failed search can report where it
 * looked. File system errors count as "not there" instead of throwing.
 */
#include "engine/resources_folder.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>

namespace engine {

namespace fs = std::filesystem;

namespace {

bool IsFolder(const std::string& path) {
  std::error_code ec;
  return !path.empty() && fs::is_directory(path, ec);
}

// Works on the text alone, without touching the disk: "/opt/game/bin/../share" becomes
// "/opt/game/share", and symbolic links are not followed.
std::string Normal(const fs::path& path) { return path.lexically_normal().string(); }

}  // namespace

ResourcesFolder::Choice ResourcesFolder::Find(const std::string& overrideFolder, const std::string& executable) {
  Choice choice;
  // Named by the player: that folder or nothing.
  if (!overrideFolder.empty()) {
    choice.tried.push_back(overrideFolder);
    if (IsFolder(overrideFolder)) {
      choice.folder = overrideFolder;
    } else {
      choice.error = "--assets " + overrideFolder + ": no such folder";
    }
    return choice;
  }
  const char* variable = std::getenv(ENVIRONMENT_VARIABLE);
  // A variable set to an empty string counts as unset, so the search goes on.
  if (variable != nullptr && variable[0] != '\0') {
    choice.tried.push_back(variable);
    if (IsFolder(variable)) {
      choice.folder = variable;
    } else {
      choice.error = std::string(ENVIRONMENT_VARIABLE) + "=" + variable + ": no such folder";
    }
    return choice;
  }
  std::vector<std::string> candidates;
  // With an empty path the parent folder would be empty too, and "assets" would be looked up in
  // the current working directory.
  if (!executable.empty()) {
    const fs::path beside = fs::path(executable).parent_path();
    candidates.push_back(Normal(beside / "assets"));
    candidates.push_back(Normal(beside / GRIDBOUND_INSTALLED_ASSETS_RELATIVE));
  }
  candidates.push_back(GRIDBOUND_ASSETS_DIR);
  for (const std::string& candidate : candidates) {
    choice.tried.push_back(candidate);
    if (IsFolder(candidate)) {
      choice.folder = candidate;
      return choice;
    }
  }
  choice.error = "no asset folder found";
  return choice;
}

std::string ResourcesFolder::ExecutablePath() {
  std::error_code ec;
  fs::path path = fs::read_symlink("/proc/self/exe", ec);
  return ec ? std::string() : path.string();
}

std::vector<std::string> ResourcesFolder::Missing(const std::string& folder, const std::vector<std::string>& required) {
  std::vector<std::string> missing;
  for (const std::string& record : required) {
    std::error_code ec;
    const fs::path base = fs::path(folder) / record;
    // `concat` adds the suffix to the file name as it stands, so "maps/v1.2" is tried as
    // "maps/v1.2.json" and keeps its ".2". It changes the path in place, hence the fresh copy of
    // `base` for each try.
    if (!fs::is_regular_file(fs::path(base).concat(".json"), ec) &&
        !fs::is_regular_file(fs::path(base).concat(".txt"), ec) && !fs::is_regular_file(base, ec)) {
      missing.push_back(record);
    }
  }
  return missing;
}

}  // namespace engine
