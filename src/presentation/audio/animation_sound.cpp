/*
 * Polls the animator every frame and starts or stops a source that Awake adds to the same object.
 */
#include "presentation/audio/animation_sound.h"

#include "engine/audio/audio_source.h"
#include "engine/game_object.h"
#include "presentation/audio/animator_state.h"

void AnimationSound::Awake() {
  _engineAnimator = GetComponent<engine::Animator>();
  _animator = gameObject().GetComponent<IAnimatorState>();
  // IAnimatorState is not a component type, so the cast finds the component behind it, whose
  // handle guards the raw pointer.
  _animatorLife = dynamic_cast<engine::Component*>(_animator);
  _source = &gameObject().AddComponent<engine::AudioSource>();
  _source->playOnAwake = false;
  _source->loop = loop;
  _source->clip = audioClip;
}

bool AnimationSound::AnimatorInState() const {
  // The engine's animator decides alone when there is one; IAnimatorState is asked only without
  // it.
  if (const engine::Animator* animator = _engineAnimator.get()) return animator->IsInState(animationStateName);
  return _animator != nullptr && _animatorLife && _animator->IsInState(0, animationStateName);
}

void AnimationSound::Update() {
  if (_source == nullptr) return;
  if (AnimatorInState()) {
    if (!_source->isPlaying()) {
      // Read at each start: they may be set after the component woke.
      _source->clip = audioClip;
      _source->loop = loop;
      _source->Play();
    }
  } else if (_source->isPlaying()) {
    _source->Stop();
  }
}
