#pragma once
// Short feedback effects of the level screen: a coin flying up from a hit monster, the gold a
// chest takes, the player's miss, hit and critical, the boss's special impact, a monster's puff
// of smoke. Each plays its frames where it is spawned, drifts, fades and removes itself.
#include <string>
#include <string_view>

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/math.h"
#include "engine/render/sprite.h"
#include "foundation/singleton_behaviour.h"

enum class FxID { Coin = 0, CoinLoss = 1, HitMiss = 2, HitNormal = 3, HitCritical = 4, BossSpecial = 5, Poof = 6 };

class FxManager : public Zarn::SingletonBehaviour<FxManager> {
 public:
  // Spawns the effect under this object at a position in picture pixels; `text`, when not empty,
  // is shown with it (the coins a chest took: "-3"). Returns the effect's object.
  engine::GameObject* Spawn(FxID id, engine::Vec3 position, std::string_view text = {});
  // Effects still playing.
  int activeCount() const;
};

// One playing effect.
class FxSprite : public engine::Component {
 public:
  engine::SpritePtr frames[4];
  int frameCount = 0;
  float frameDuration = 0.08f;
  float lifetime = 0.6f;
  engine::Vec2 drift;  // canvas units per second
  bool fades = true;

 protected:
  void Start() override;
  void Update() override;

 private:
  float _time = 0;
  int _shown = -1;
  engine::Vec2 _start;
};
