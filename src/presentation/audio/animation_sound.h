#pragma once
// Plays a clip while the animator on the same object is in a named state (first layer): started
// when the state is entered (and again each time a non-looping clip ends while it stays there),
// stopped at once when it is left.
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/component.h"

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
  IAnimatorState* _animator = nullptr;     // a component of this object
  engine::AudioSource* _source = nullptr;  // added to this object
};
