#pragma once
// The hero's figure on the map: walks when it moves, idles when it stops, and cheers after a
// won level (after a delay, and only if it is not walking by then). The boy or the girl,
// following the save.
#include <string_view>

#include "engine/animation/animator.h"
#include "engine/component.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/render/sprite_renderer.h"

class ViewMapPlayer : public engine::Component {
 public:
  // Animation state ids: hashes of the state names.
  static int Hash(std::string_view name);
  static const int ANIM_GIRL_IDLE, ANIM_GIRL_WALK, ANIM_GIRL_WIN, ANIM_BOY_IDLE, ANIM_BOY_WALK, ANIM_BOY_WIN;

  // Puts the figure at `position` at once; the jump does not count as walking.
  void Teleport(engine::Vec3 position);
  void PlayWalk();
  void PlayIdle();
  // Ignored while walking.
  void PlayWin(float delay);
  void PlayAnim(int animHash, float delay);

  void SetIsGirl(bool isGirl) { _isGirl = isGirl; }
  bool isGirl() const { return _isGirl; }
  int currentAnim() const { return _currentAnim; }
  int pendingAnim() const { return _animToPlay; }

  // The figure faces its way: the art faces right, walking left mirrors it.
  engine::Handle<engine::SpriteRenderer> figure;

  // The frame step: walk and idle follow the movement, a delayed animation counts down.
  void Step(float dt);

 protected:
  void Start() override;
  void Update() override;

 private:
  bool IsWalkAnim(int hash) const { return hash == ANIM_GIRL_WALK || hash == ANIM_BOY_WALK; }
  bool IsWinAnim(int hash) const { return hash == ANIM_GIRL_WIN || hash == ANIM_BOY_WIN; }
  int GenderWalk() const { return _isGirl ? ANIM_GIRL_WALK : ANIM_BOY_WALK; }
  void ApplyAnim(int hash);

  engine::Handle<engine::Animator> _anim;
  engine::Vec3 _lastLocalPos;
  bool _wasMoving = false;
  bool _isGirl = false;
  float _delay = 0;
  int _animToPlay = 0;
  int _currentAnim = 0;
};
