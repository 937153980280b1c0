#include "presentation/audio/animation_sound.h"

#include "engine/audio/audio_source.h"
#include "engine/game_object.h"
#include "presentation/audio/animator_state.h"

void AnimationSound::Awake() {
  _animator = gameObject().GetComponent<IAnimatorState>();
  _source = &gameObject().AddComponent<engine::AudioSource>();
  _source->playOnAwake = false;
  _source->loop = loop;
  _source->clip = audioClip;
}

void AnimationSound::Update() {
  if (_animator == nullptr || _source == nullptr) return;
  if (_animator->IsInState(0, animationStateName)) {
    if (!_source->isPlaying()) _source->Play();
  } else if (_source->isPlaying()) {
    _source->Stop();
  }
}
