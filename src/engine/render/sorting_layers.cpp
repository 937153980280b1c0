/*
 * Keeps one process-wide ordered list of layer names, whose positions serve as drawing indices.
 * Set replaces the list and bumps a version, so holders of cached indices know to look them up
 * again. Lookups scan the current list.
 */
#include "engine/render/sorting_layers.h"

#include <algorithm>

#include "engine/log.h"
#include "engine/redraw.h"

namespace engine {

namespace {
struct LayerState {
  std::vector<std::string> names{SortingLayers::kDefault};
  unsigned version = 1;
};
LayerState& State() {
  static LayerState state;
  return state;
}
}  // namespace

void SortingLayers::Set(const std::vector<std::string>& names) {
  LayerState& s = State();
  s.names.clear();
  for (const std::string& name : names) {
    // A repeated name keeps its first position.
    if (std::find(s.names.begin(), s.names.end(), name) == s.names.end()) s.names.push_back(name);
  }
  // IndexOf falls back to Default's position, so it must exist: {"A", "B"} becomes Default, A, B
  // and A gets index 1.
  if (std::find(s.names.begin(), s.names.end(), kDefault) == s.names.end()) s.names.insert(s.names.begin(), kDefault);
  ++s.version;
  Redraw::MarkDirty();
}

const std::vector<std::string>& SortingLayers::names() { return State().names; }

int SortingLayers::Find(std::string_view name) {
  const auto& names = State().names;
  for (size_t i = 0; i < names.size(); ++i) {
    if (names[i] == name) return static_cast<int>(i);
  }
  return -1;
}

int SortingLayers::IndexOf(std::string_view name) {
  int index = Find(name);
  if (index >= 0) return index;
  Log::Warning("Unknown sorting layer \"{0}\", drawn on Default.", name);
  return Find(kDefault);
}

unsigned SortingLayers::version() { return State().version; }

}  // namespace engine
