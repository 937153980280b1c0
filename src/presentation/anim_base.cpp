/*
 * Play restarts the clock, Update picks the time source, and Step applies the curve and ends the
 * play.
 */
#include "presentation/anim_base.h"

#include <algorithm>
#include <limits>

#include "engine/time.h"

void AnimBase::Play() {
  ++_playSerial;
  _time = 0;
  _isPlaying = true;
  OnPlay();
}

void AnimBase::OnEnable() {
  if (playOnEnable) Play();
}

void AnimBase::Update() {
  if (!_isPlaying) return;
  Step(useUnscaledTime ? engine::Time::unscaledDeltaTime() : engine::Time::deltaTime());
}

void AnimBase::Step(float dt) {
  if (!_isPlaying) return;
  _time += dt;
  duration = std::max(duration, std::numeric_limits<float>::min());
  // Runs before the playing flag is cleared because AnimAlpha and AnimScale ignore values outside
  // a play. A long frame is clamped to 1, so the end value is still applied.
  Apply(animCurve.Evaluate(std::clamp(_time / duration, 0.0f, 1.0f)));
  if (_time >= duration) {
    _time = duration;
    const unsigned serial = _playSerial;
    if (onFinished) onFinished(*this);
    // A callback that started the next play keeps it playing.
    if (serial == _playSerial) _isPlaying = false;
  }
}
