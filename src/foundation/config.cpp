#include "foundation/config.h"

#include <optional>

#include "engine/resources.h"
#include "engine/storage.h"

void Config::Load() {
  if (std::optional<std::string> text = engine::Resources::LoadText(FILE_NAME)) Parse(*text);
}

void Config::Parse(std::string_view text) {
  engine::Storage::ForEachLine(text, [this](std::string_view line) {
    const size_t colon = line.find(':');
    if (line.empty() || colon == std::string_view::npos) return true;
    const std::string_view key = line.substr(0, colon);
    std::string_view value = line.substr(colon + 1);
    value = value.substr(0, value.find(':'));
    _values[std::string(key)] = std::string(value);
    return true;
  });
}

std::string Config::GetString(const std::string& key, const std::string& defaultValue) const {
  auto it = _values.find(key);
  return it == _values.end() ? defaultValue : it->second;
}
