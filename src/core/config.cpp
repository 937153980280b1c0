/*
 * Fills a string map from "key:value" lines: Load passes the resource's text to Parse, and
 * GetString looks keys up, with a fallback for absent ones.
 */
#include "core/config.h"

#include <optional>

#include "engine/resources.h"

void Config::Load() {
  if (std::optional<std::string> text = engine::Resources::LoadText(FILE_NAME)) Parse(*text);
}

void Config::Parse(std::string_view text) {
  size_t begin = 0;
  while (begin <= text.size()) {
    size_t end = text.find_first_of("\r\n", begin);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view line = text.substr(begin, end - begin);
    // For "\r\n" the next round starts on the '\n' and finds an empty line, which is skipped.
    begin = end + 1;
    if (line.empty()) continue;

    const size_t colon = line.find(':');
    if (colon == std::string_view::npos) continue;
    const std::string_view key = line.substr(0, colon);
    std::string_view value = line.substr(colon + 1);
    // A second colon ends the value: "level:Cave:old" stores "Cave".
    value = value.substr(0, value.find(':'));
    _values[std::string(key)] = std::string(value);
  }
}

std::string Config::GetString(const std::string& key, const std::string& defaultValue) const {
  auto it = _values.find(key);
  return it == _values.end() ? defaultValue : it->second;
}
