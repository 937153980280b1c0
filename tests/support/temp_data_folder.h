#pragma once
// A fresh data folder for one test; the real one is never touched.
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/storage.h"

class TempDataFolder {
 public:
  TempDataFolder() : _previous(engine::Storage::DataFolder()) {
    char pattern[] = "/tmp/gridbound-test-data-XXXXXX";
    _path = ::mkdtemp(pattern);
    engine::Storage::SetDataFolder(_path);
  }
  ~TempDataFolder() {
    engine::Storage::SetDataFolder(_previous);
    std::error_code ec;
    std::filesystem::remove_all(_path, ec);
  }
  TempDataFolder(const TempDataFolder&) = delete;
  TempDataFolder& operator=(const TempDataFolder&) = delete;

  const std::string& path() const { return _path; }

  // Names of the files in the folder that start with `prefix`.
  std::vector<std::string> FilesStartingWith(const std::string& prefix) const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(_path)) {
      std::string name = entry.path().filename().string();
      if (name.rfind(prefix, 0) == 0) names.push_back(name);
    }
    return names;
  }

 private:
  std::string _previous;
  std::string _path;
};
