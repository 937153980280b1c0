#pragma once
// Developer configuration: "key:value" lines in the "config" text resource, read only by
// development builds (the key "level" starts a level directly).
#include <string>
#include <string_view>
#include <unordered_map>

class Config {
 public:
  static constexpr const char* FILE_NAME = "config";

  // Reads the resource; a missing one leaves the dictionary empty.
  void Load();
  // Lines split at '\r' and '\n' (empty ones dropped), each split at every ':'; the second
  // piece is stored under the first, later pieces are ignored and a later key wins.
  void Parse(std::string_view text);

  std::string GetString(const std::string& key, const std::string& defaultValue = "") const;

 private:
  std::unordered_map<std::string, std::string> _values;
};
