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
  // The line the key was last set on (1 = first), 0 when absent; for error lines.
  int LineOf(const std::string& key) const;
  // The file that was read ("config" when the text came from elsewhere).
  const std::string& source() const { return _source; }

 private:
  std::unordered_map<std::string, std::string> _values;
  std::unordered_map<std::string, int> _lines;
  std::string _source = FILE_NAME;
};
