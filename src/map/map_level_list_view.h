#pragma once
// The map screen until the world map arrives: the registered levels as a list of entries; the
// player picks one to play it. Entries are built when the map is entered (the registry is loaded
// after the map scene).
#include <string>
#include <vector>

#include "engine/signal.h"
#include "engine/ui/button.h"
#include "presentation/view.h"

class MapLevelListView : public View {
 public:
  engine::GameObject* listRoot = nullptr;  // entries are created under it
  engine::Signal<int> onLevelChosen;

  // Replaces the entries: one per name, marked done where `done` says so.
  void Show(const std::vector<std::string>& levelNames, const std::vector<bool>& done);
  void SelectFirst();

 private:
  std::vector<engine::Handle<engine::Button>> _entries;
};
