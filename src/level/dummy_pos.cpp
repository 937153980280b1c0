/*
 * Keeps a static list of the enabled markers, in the order they were enabled, which Find walks to
 * turn an id into a marker.
 */
#include "level/dummy_pos.h"

#include <algorithm>

std::vector<engine::Handle<DummyPos>>& DummyPos::Enabled() {
  static std::vector<engine::Handle<DummyPos>> list;
  return list;
}

void DummyPos::OnEnable() { Enabled().emplace_back(this); }

void DummyPos::OnDisable() {
  auto& list = Enabled();
  // Handles whose marker is gone leave the list too.
  list.erase(
      std::remove_if(list.begin(), list.end(),
                     [this](const engine::Handle<DummyPos>& h) { return h.get() == nullptr || h.get() == this; }),
      list.end());
}

DummyPos* DummyPos::Find(std::string_view id) {
  for (const auto& h : Enabled()) {
    DummyPos* d = h.get();
    if (d != nullptr && d->isActiveAndEnabled() && d->id == id) return d;
  }
  return nullptr;
}
