/*
 * Keeps parameters in a flat list searched from the front; SetFloat overwrites a match before it
 * would append, so a name occurs once, and HasFloat tells a stored 0 from an absent parameter.
 */
#include "engine/render/material.h"

namespace engine {

void Material::SetFloat(std::string_view name, float value) {
  for (auto& entry : _floats) {
    if (entry.first == name) {
      entry.second = value;
      return;
    }
  }
  _floats.emplace_back(std::string(name), value);
}

float Material::GetFloat(std::string_view name) const {
  for (const auto& entry : _floats) {
    if (entry.first == name) return entry.second;
  }
  return 0;
}

bool Material::HasFloat(std::string_view name) const {
  for (const auto& entry : _floats) {
    if (entry.first == name) return true;
  }
  return false;
}

}  // namespace engine
