#pragma once
// Plays a clip while the animator on the same object is in a named state (first layer): started
// when the state is entered (and again each time a non-looping clip ends while it stays there),
// stopped at once when it is left. The animator is the engine's, or any component of the object
// that answers IAnimatorState.
#include <string>

#include "engine/animation/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/component.h"
#include "engine/object.h"

namespace engine {
class AudioSource;
}
class IAnimatorState;

class AnimationSound : public engine::Component {
 public:
  std::string animationStateName;
  engine::AudioClipRef audioClip;
  bool loop = true;

 protected:
  void Awake() override;
  void Update() override;

 private:
  bool AnimatorInState() const;

  engine::Handle<engine::Animator> _engineAnimator;
  IAnimatorState* _animator = nullptr;  // read only while _animatorLife says it is alive
  engine::Handle<engine::Component> _animatorLife;
  engine::AudioSource* _source = nullptr;  // added to this object
};
