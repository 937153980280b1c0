/*
 * Turns movement into animation by comparing the local position with that of the previous step, so
 * whoever moves the transform need not call PlayWalk or PlayIdle. Requests go through PlayAnim,
 * which either handles them at once or keeps one pending for Step to count down.
 */
#include "map/view_map_player.h"

#include "engine/game_object.h"
#include "engine/time.h"
#include "game/game.h"
#include "map/map_depth.h"

int ViewMapPlayer::Hash(std::string_view name) { return engine::Animator::StringToHash(name); }

// Computed by a call at program start, so static initialisers in other files cannot count on these
// values.
const int ViewMapPlayer::ANIM_GIRL_IDLE = Hash("girl_idle");
const int ViewMapPlayer::ANIM_GIRL_WALK = Hash("girl_walk");
const int ViewMapPlayer::ANIM_GIRL_WIN = Hash("girl_win");
const int ViewMapPlayer::ANIM_BOY_IDLE = Hash("boy_idle");
const int ViewMapPlayer::ANIM_BOY_WALK = Hash("boy_walk");
const int ViewMapPlayer::ANIM_BOY_WIN = Hash("boy_win");

void ViewMapPlayer::Start() {
  _anim = gameObject().GetComponentInChildren<engine::Animator>(true);
  _lastLocalPos = transform().localPosition();
  if (Game* game = Game::Get()) _isGirl = game->save.GetGender() == Gender::Woman;
}

void ViewMapPlayer::Teleport(engine::Vec3 position) {
  transform().SetPosition(position);
  // Recording the new position here lets the next Step see no movement. The sorting order is set
  // here too, as Step updates it only while moving.
  _lastLocalPos = transform().localPosition();
  if (engine::SpriteRenderer* f = figure.get()) f->SetSortingOrder(MapDepth::Standing(position.y));
  PlayIdle();
}

void ViewMapPlayer::PlayWalk() { PlayAnim(_isGirl ? ANIM_GIRL_WALK : ANIM_BOY_WALK, 0); }
void ViewMapPlayer::PlayIdle() { PlayAnim(_isGirl ? ANIM_GIRL_IDLE : ANIM_BOY_IDLE, 0); }

void ViewMapPlayer::PlayWin(float delay) {
  if (IsWalkAnim(_currentAnim)) return;
  PlayAnim(_isGirl ? ANIM_GIRL_WIN : ANIM_BOY_WIN, delay);
}

void ViewMapPlayer::PlayAnim(int animHash, float delay) {
  _delay = delay;
  if (delay > 0) {
    _animToPlay = animHash;
    return;
  }
  // A cheer never cuts into a walk.
  if (IsWinAnim(animHash) && _currentAnim == GenderWalk()) return;
  // An immediate animation also drops a waiting one, so a cheer still counting down is lost once a
  // walk starts or ends.
  _animToPlay = 0;
  _currentAnim = animHash;
  ApplyAnim(animHash);
}

void ViewMapPlayer::Update() { Step(engine::Time::deltaTime()); }

void ViewMapPlayer::Step(float dt) {
  const engine::Vec3 local = transform().localPosition();
  const bool moving = !(local == _lastLocalPos);
  if (engine::SpriteRenderer* f = figure.get(); f != nullptr && local.x != _lastLocalPos.x) {
    f->SetFlipX(local.x < _lastLocalPos.x);
  }
  if (engine::SpriteRenderer* f = figure.get(); f != nullptr && moving) {
    f->SetSortingOrder(MapDepth::Standing(transform().position().y));
  }
  if (moving && !_wasMoving) PlayWalk();
  if (!moving && _wasMoving) PlayIdle();
  if (_delay > 0 && _animToPlay != 0) {
    _delay -= dt;
    if (_delay <= 0) PlayAnim(_animToPlay, 0);
  }
  _wasMoving = moving;
  _lastLocalPos = local;
}

void ViewMapPlayer::ApplyAnim(int hash) {
  // Teleport can ask for an animation before Start has found the animator, hence the second
  // lookup.
  if (!_anim) _anim = gameObject().GetComponentInChildren<engine::Animator>(true);
  if (engine::Animator* anim = _anim.get(); anim != nullptr && anim->controller() != nullptr) anim->Play(hash);
}
