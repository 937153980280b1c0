#pragma once
// The Ice item as the player sees it: on FreezeMonsterEvent ice bursts at this object and the
// `overlays` (a sheet of ice over each monster) appear; they go, with another burst, when the
// freeze breaks.
#include <vector>

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/object.h"
#include "foundation/game_events.h"

class FXFreeze : public engine::Component {
 public:
  std::vector<engine::Handle<engine::GameObject>> overlays;
  // Where the bursts appear (the monsters); this object when empty.
  std::vector<engine::Handle<engine::GameObject>> burstSpots;

  void OnFreeze(FreezeMonsterEvent e);
  bool isShown() const { return _shown; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool _shown = false;
};
