#pragma once
// The opponents' box on the right of the grid: up to three monster slots (or the boss's one),
// each with the pivot its model is created under, the root that moves when monsters change
// places, its attack lunge and its coin spot; bar groups bound to the places (front, second,
// third) with a life fill and an attack fill; the two rotate buttons; and, for the boss, the
// projectile of its attacks. Moves and scales are the game's tweens; fades and shots run here,
// on scaled time.
#include <array>

#include "engine/game_object.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "level/monster_attack.h"
#include "presentation/fx_hit.h"
#include "presentation/tween_system.h"
#include "presentation/view.h"

class MonsterBoxView : public View {
 public:
  static constexpr int SLOTS = 3;
  static constexpr float MONSTER_SWITCH_DURATION = 0.2f;
  static constexpr float FADE_DURATION = 1.0f;
  static constexpr float PROJECTILE_DURATION = 0.45f;
  // Bars move in steps of this many canvas units; attack bars on a beat of this many a second.
  static constexpr float BAR_STEP = 6;
  static constexpr float BAR_BEATS_PER_SECOND = 4;

  struct SlotView {
    engine::Handle<engine::GameObject> root;   // moves between places
    engine::Handle<engine::GameObject> pivot;  // scaled and tinted; the model lives under it
    engine::Handle<MonsterAttack> attack;
    engine::Handle<engine::CanvasGroup> fade;  // on the root
    engine::Handle<engine::GameObject> lootDummy, lootDummyBis;
    engine::Handle<FXHit> fxHit;  // the slash of a blow
  };
  struct BarsView {
    engine::Handle<engine::GameObject> group;
    engine::Handle<engine::CanvasGroup> fade;
    engine::Handle<engine::UIImage> hpFill, atkFill;
  };

  std::array<SlotView, SLOTS> slots;
  std::array<BarsView, SLOTS> bars;
  engine::Handle<engine::GameObject> rotateButtons;
  bool isBoss = false;
  // The boss's shots: a normal one aims at the first slot's attack target, the special one at a
  // cell.
  engine::Handle<engine::UIImage> projectile;
  engine::Handle<engine::UIImage> specialProjectile;
  float specialProjectileDuration = 0.3f;

  void SetMonsterCount(int count);
  void RefreshMonsterBar(int index, float lifeRatio, float attackRatio);
  engine::GameObject* GetMonsterPivot(int index) const;
  engine::GameObject* GetMonsterRoot(int index) const;
  MonsterAttack* GetMonsterAttackAnim(int index) const;
  FXHit* GetMonsterHitFx(int index) const;
  engine::GameObject* GetMonsterLootDummy(int index, int monsterCountAtStart) const;

  static constexpr int MONSTER_SWITCH_TWEEN_TAG = 777;
  // The game's tweens (set by the level); without them moves and scales land at once.
  SimpleTween::TweenSystem* tweens = nullptr;

  // Moves the slot's root to a position (picture pixels) over MONSTER_SWITCH_DURATION, or at once.
  void MoveRootTo(int slot, engine::Vec3 position, bool immediate);
  void ScalePivotTo(int slot, float scale, bool immediate);
  // A root is still moving (or a front monster still growing): rotations wait for it.
  bool IsMoving() const;
  void TintPivot(int slot, engine::Color color);
  void FadeOutRoot(int slot);
  void FadeOutBars(int index);
  // Puts bar group `index` at a position (picture pixels): under the monster at that place.
  void PlaceBars(int index, engine::Vec3 position);
  // Back to visible and in place, for a new level.
  void ResetSlots();

  // Sends BossAttackFinishedEvent when the shot arrives.
  void ShootProjectile();
  // Sends BossSpecialAttackFinishedEvent when the shot lands on `destination` (picture pixels).
  void ShootSpecialAttack(engine::Vec3 destination);
  bool IsShooting() const { return _shot.active; }

 protected:
  void Update() override;

 private:
  struct Fade {
    bool active = false;
    float time = 0;
  };
  struct Shot {
    bool active = false;
    bool special = false;
    float time = 0, duration = 0;
    engine::Vec3 from, to;
  };
  engine::Vec3 SpawnPoint() const;
  static void ApplyFill(engine::UIImage* image, float ratio);

  std::array<Fade, SLOTS> _rootFades;
  std::array<Fade, SLOTS> _barFades;
  Shot _shot;
  std::array<float, SLOTS> _attackRatios{};
  long long _lastBeat = -1;
};

// The boss's box: one slot and the boss's shots. A type of its own, so that the level screen's
// two boxes each have their binding.
class BossBoxView : public MonsterBoxView {};
