/*
 * Loads "key:value" text into two maps with the same keys, one for the value and one for its line
 * number, so an error can point back at the setting.
 */
#include "foundation/config.h"

#include <optional>

#include "engine/resources.h"
#include "engine/storage.h"

void Config::Load() {
  if (std::optional<std::string> file = engine::Resources::Resolve(FILE_NAME, {".txt"})) _source = *file;
  if (std::optional<std::string> text = engine::Resources::LoadText(FILE_NAME)) Parse(*text);
}

void Config::Parse(std::string_view text) {
  int number = 0;
  engine::Storage::ForEachLine(text, [this, &number](std::string_view line) {
    // Counted before the skip below, so lines without a colon still advance the number.
    ++number;
    const size_t colon = line.find(':');
    if (line.empty() || colon == std::string_view::npos) return true;
    const std::string_view key = line.substr(0, colon);
    std::string_view value = line.substr(colon + 1);
    // "a:b:c" stores "b" under "a"; without a second colon the whole rest is kept.
    value = value.substr(0, value.find(':'));
    _values[std::string(key)] = std::string(value);
    _lines[std::string(key)] = number;
    return true;
  });
}

std::string Config::GetString(const std::string& key, const std::string& defaultValue) const {
  auto it = _values.find(key);
  return it == _values.end() ? defaultValue : it->second;
}

int Config::LineOf(const std::string& key) const {
  auto it = _lines.find(key);
  return it == _lines.end() ? 0 : it->second;
}
