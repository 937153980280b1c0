#pragma once
// A hit lands here: one of `effects`, chosen at random, is spawned at this object's position
// with its sound (a monster's slash, a chest's dust). Played by the level on a monster hit, and
// by MonsterHitEvent (a chest level's found line) when `listenToMonsterHit` is set.
#include <string>
#include <vector>

#include "engine/component.h"
#include "foundation/game_events.h"
#include "presentation/fx_id.h"

class FXHit : public engine::Component {
 public:
  std::vector<FxID> effects;
  // The sound of each effect, by index ("" for none).
  std::vector<std::string> audioEvents;
  bool listenToMonsterHit = false;

  void Play();
  int current() const { return _current; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnMonsterHit(MonsterHitEvent e);
  void Choose();
  int _current = -1;
};
