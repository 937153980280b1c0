#pragma once
// Spawns the short feedback effects of a screen by id (a coin flying up from a hit monster, the
// gold a chest takes, the player's miss, hit and critical, a heal, a freeze, an item's impact, a
// monster's puff of smoke), each from its template in "Fx/FxTemplates". One manager is
// reachable at a time through Get (the level screen's).
#include <string_view>

#include "engine/game_object.h"
#include "engine/math.h"
#include "foundation/singleton_behaviour.h"
#include "presentation/fx_id.h"
#include "presentation/fx_template.h"

class FxManager : public Zarn::SingletonBehaviour<FxManager> {
 public:
  // The record the effects come from; the shipped one unless a test sets another.
  const FxTemplates* templates = nullptr;

  // Spawns the effect under `parent` (this object when null) at a position in picture pixels;
  // `text`, when not empty, is shown beside it (the coins a chest took: "-3"); `target` is what
  // it flies to. Returns the effect's object, or nullptr when the effect has no template.
  engine::GameObject* Spawn(FxID id, engine::Vec3 position, std::string_view text = {},
                            engine::GameObject* target = nullptr, engine::GameObject* parent = nullptr);
  // Effects still playing under this object.
  int activeCount() const;

 protected:
  // Reads the shipped templates with the screen, not at the first blow of a fight.
  void Awake() override;
};
