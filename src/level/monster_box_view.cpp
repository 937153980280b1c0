/*
 * Draws the opponents' side of the fight and animates it. The calls from the fight either act at
 * once, start a tween, or only record a fade, a shot or an attack ratio that Update then plays out
 * frame by frame. Model, root and attack lookups go by slot, while bars go by place, so the two
 * indexes differ once monsters have changed places. A shot ends by sending an event on the global
 * dispatcher, and ResetSlots clears fades and shots before the box is used again.
 */
#include "level/monster_box_view.h"

#include <algorithm>
#include <cmath>

#include "engine/log.h"
#include "engine/time.h"
#include "foundation/event_dispatcher.h"
#include "foundation/game_events.h"

namespace {
bool InRange(int i) { return i >= 0 && i < MonsterBoxView::SLOTS; }
}  // namespace

// Group 0 is left as it is, since the loop starts at 1. A count of 2 shows group 1 and hides group
// 2.
void MonsterBoxView::SetMonsterCount(int count) {
  for (int i = 1; i < SLOTS; ++i) {
    if (engine::GameObject* group = bars[static_cast<size_t>(i)].group.get()) group->SetActive(count > i);
  }
  if (engine::GameObject* buttons = rotateButtons.get()) buttons->SetActive(count > 1);
}

void MonsterBoxView::RefreshMonsterBar(int index, float lifeRatio, float attackRatio) {
  // Any index other than 1 or 2 falls back to the front bars.
  const size_t i = index == 1 || index == 2 ? static_cast<size_t>(index) : 0;
  // Life shows at once (a hit must be seen); the attack bars, which creep on every frame, follow
  // a shared beat, so a level left alone redraws a few times a second, not every frame.
  ApplyFill(bars[i].hpFill.get(), lifeRatio);
  _attackRatios[i] = attackRatio;
  // An emptied attack bar is drawn at once rather than on the next beat, so the reset after an
  // attack shows without delay.
  if (attackRatio <= 0) ApplyFill(bars[i].atkFill.get(), 0);
}

void MonsterBoxView::ApplyFill(engine::UIImage* image, float ratio) {
  if (image == nullptr) return;
  // A bar 120 units wide has 20 steps, so a ratio of 0.52 becomes 10.4, rounds to 10 and fills
  // 0.5. The minimum of one step keeps a bar narrower than BAR_STEP from dividing by zero.
  const float steps = std::max(std::floor(image->transform().rect().width / BAR_STEP), 1.0f);
  image->SetFillAmount(std::round(engine::Clamp01(ratio) * steps) / steps);
}

engine::GameObject* MonsterBoxView::GetMonsterPivot(int index) const {
  return InRange(index) ? slots[static_cast<size_t>(index)].pivot.get() : nullptr;
}

engine::GameObject* MonsterBoxView::GetMonsterRoot(int index) const {
  return InRange(index) ? slots[static_cast<size_t>(index)].root.get() : nullptr;
}

FXHit* MonsterBoxView::GetMonsterHitFx(int index) const {
  return index >= 0 && index < SLOTS ? slots[static_cast<size_t>(index)].fxHit.get() : nullptr;
}

// Unlike the pivot, root and hit getters, which return null when out of range, this one and the
// loot getter fall back to slot 0.
MonsterAttack* MonsterBoxView::GetMonsterAttackAnim(int index) const {
  const size_t i = index == 1 || index == 2 ? static_cast<size_t>(index) : 0;
  return slots[i].attack.get();
}

engine::GameObject* MonsterBoxView::GetMonsterLootDummy(int index, int monsterCountAtStart) const {
  const size_t i = index == 1 || index == 2 ? static_cast<size_t>(index) : 0;
  const SlotView& s = slots[i];
  // The first two slots have a second coin spot for levels that began with two monsters. It
  // depends on the starting count, so the spot stays the same after one of them dies.
  if (i < 2 && monsterCountAtStart == 2 && s.lootDummyBis) return s.lootDummyBis.get();
  return s.lootDummy.get();
}

void MonsterBoxView::MoveRootTo(int slot, engine::Vec3 position, bool immediate) {
  if (!InRange(slot)) return;
  engine::GameObject* root = slots[static_cast<size_t>(slot)].root.get();
  if (root == nullptr) return;
  // A move still running is stopped first, or it would go on writing its own positions over the
  // new one.
  if (tweens != nullptr) tweens->Kill(root, SimpleTween::Tween::TypeID::Position);
  if (immediate || tweens == nullptr) {
    root->transform().SetPosition(position);
    return;
  }
  // The tag is what IsMoving looks for, so a move started without it would not hold back
  // rotations.
  tweens->Position(root, position, MONSTER_SWITCH_DURATION, MONSTER_SWITCH_TWEEN_TAG);
}

void MonsterBoxView::ScalePivotTo(int slot, float scale, bool immediate) {
  if (!InRange(slot)) return;
  engine::GameObject* pivot = slots[static_cast<size_t>(slot)].pivot.get();
  if (pivot == nullptr) return;
  // Only the scale tween is killed, so a position tween on the same object would carry on.
  if (tweens != nullptr) tweens->Kill(pivot, SimpleTween::Tween::TypeID::Scale);
  if (immediate || tweens == nullptr) {
    pivot->transform().SetLocalScale({scale, scale, 1});
    return;
  }
  tweens->Scale(pivot, engine::Vec3{scale, scale, 1}, MONSTER_SWITCH_DURATION, MONSTER_SWITCH_TWEEN_TAG);
}

// Moves and scales share one tag, so this is true while either kind runs in any slot. Without a
// tween system everything lands at once and it is false.
bool MonsterBoxView::IsMoving() const { return tweens != nullptr && tweens->IsTagActive(MONSTER_SWITCH_TWEEN_TAG); }

void MonsterBoxView::TintPivot(int slot, engine::Color color) {
  if (!InRange(slot)) return;
  engine::GameObject* pivot = slots[static_cast<size_t>(slot)].pivot.get();
  if (pivot == nullptr) return;
  // Images keep their own alpha, at most the tint's.
  static thread_local std::vector<engine::UIImage*> images;
  // The vector is kept between calls to reuse its memory, so it has to be emptied before each
  // search.
  images.clear();
  pivot->GetComponentsInChildren<engine::UIImage>(images, true);
  for (engine::UIImage* image : images) {
    // Alpha can only go down: an image at 0.8 tinted with alpha 0.5 ends at 0.5, and a later tint
    // with alpha 1 leaves it there.
    const float a = std::min(image->color().a, color.a);
    image->SetColor({color.r, color.g, color.b, std::min(a, 1.0f)});
  }
}

void MonsterBoxView::FadeOutRoot(int slot) {
  // This only starts the clock; Update lowers the alpha. Calling it again restarts the fade from
  // fully visible.
  if (InRange(slot)) _rootFades[static_cast<size_t>(slot)] = {true, 0};
}

void MonsterBoxView::FadeOutBars(int index) {
  if (InRange(index)) _barFades[static_cast<size_t>(index)] = {true, 0};
}

void MonsterBoxView::PlaceBars(int index, engine::Vec3 position) {
  if (!InRange(index)) return;
  if (engine::GameObject* group = bars[static_cast<size_t>(index)].group.get())
    group->transform().SetPosition(position);
}

void MonsterBoxView::ResetSlots() {
  for (int i = 0; i < SLOTS; ++i) {
    const size_t k = static_cast<size_t>(i);
    // The fades are stopped along with restoring alpha, otherwise the next Update would overwrite
    // the 1 set here.
    _rootFades[k].active = _barFades[k].active = false;
    if (engine::CanvasGroup* g = slots[k].fade.get()) g->SetAlpha(1);
    if (engine::CanvasGroup* g = bars[k].fade.get()) g->SetAlpha(1);
  }
  // A shot cancelled this way sends no finished event.
  _shot.active = false;
  if (engine::UIImage* p = projectile.get()) p->SetEnabled(false);
  if (engine::UIImage* p = specialProjectile.get()) p->SetEnabled(false);
}

engine::Vec3 MonsterBoxView::SpawnPoint() const {
  // The boss's model carries a "Spawn" point where its shots leave from.
  if (engine::GameObject* pivot = slots[0].pivot.get()) {
    // Each direct child of the pivot is searched in order and the first match wins.
    for (int c = 0; c < pivot->childCount(); ++c) {
      if (engine::GameObject* spawn = pivot->child(c)->Find("Spawn")) return spawn->transform().position();
    }
  }
  engine::Log::Error("Dummy is missing in the boss prefab. Add a 'Dummy' script where the projectile must come from.");
  return transform().position();
}

void MonsterBoxView::ShootProjectile() {
  MonsterAttack* attack = slots[0].attack.get();
  engine::GameObject* target = attack != nullptr ? attack->target.get() : nullptr;
  const engine::Vec3 to = target != nullptr ? target->transform().position() : transform().position();
  // Both ends are fixed at launch, so the shot does not follow a target that moves. There is a
  // single _shot: a new launch replaces one in flight, whose finished event is then not sent.
  _shot = {true, false, 0, PROJECTILE_DURATION, SpawnPoint(), to};
  if (engine::UIImage* p = projectile.get()) {
    p->SetEnabled(true);
    p->transform().SetPosition(_shot.from);
  }
}

void MonsterBoxView::ShootSpecialAttack(engine::Vec3 destination) {
  // Update divides by the duration, so it is kept above zero even if the configured value is 0.
  _shot = {true, true, 0, std::max(specialProjectileDuration, 1e-3f), SpawnPoint(), destination};
  if (engine::UIImage* p = specialProjectile.get()) {
    p->SetEnabled(true);
    p->transform().SetPosition(_shot.from);
  }
}

void MonsterBoxView::Update() {
  const float dt = engine::Time::deltaTime();
  // At four beats a second, times from 1.00 up to 1.25 all give beat 4. _lastBeat starts at -1, so
  // the first Update draws the bars.
  const long long beat = static_cast<long long>(std::floor(engine::Time::time() * BAR_BEATS_PER_SECOND));
  if (beat != _lastBeat) {
    _lastBeat = beat;
    for (size_t i = 0; i < SLOTS; ++i) ApplyFill(bars[i].atkFill.get(), _attackRatios[i]);
  }
  for (int i = 0; i < SLOTS; ++i) {
    const size_t k = static_cast<size_t>(i);
    if (Fade& f = _rootFades[k]; f.active) {
      f.time += dt;
      // After 0.25 s of the one-second fade, alpha is 0.75. The clamp makes the last step land on
      // exactly 0, where it stays until ResetSlots.
      if (engine::CanvasGroup* g = slots[k].fade.get()) g->SetAlpha(1 - engine::Clamp01(f.time / FADE_DURATION));
      if (f.time >= FADE_DURATION) f.active = false;
    }
    if (Fade& f = _barFades[k]; f.active) {
      f.time += dt;
      if (engine::CanvasGroup* g = bars[k].fade.get()) g->SetAlpha(1 - engine::Clamp01(f.time / FADE_DURATION));
      if (f.time >= FADE_DURATION) f.active = false;
    }
  }
  if (_shot.active) {
    _shot.time += dt;
    const float t = engine::Clamp01(_shot.time / _shot.duration);
    // The arc's sine is 0 at both ends and adds its full 120 at t = 0.5, so a normal shot still
    // leaves from and lands on the exact points.
    engine::Vec3 p = engine::Vec3::Lerp(_shot.from, _shot.to, t);
    // A normal shot flies in an arc.
    if (!_shot.special) p.y += 120 * std::sin(t * engine::kPi);
    engine::UIImage* image = (_shot.special ? specialProjectile : projectile).get();
    if (image != nullptr) image->transform().SetPosition(p);
    if (t >= 1) {
      // The shot is cleared and hidden before the event goes out, so a listener sees IsShooting as
      // false and can launch the next shot without it being wiped here.
      _shot.active = false;
      if (image != nullptr) image->SetEnabled(false);
      if (_shot.special) {
        Zarn::EventDispatcher::global.Send(BossSpecialAttackFinishedEvent());
      } else {
        Zarn::EventDispatcher::global.Send(BossAttackFinishedEvent());
      }
    }
  }
}
