/*
 * Moves one mix value between 0 and 1: a fade call sets direction and duration, and each Update
 * advances it.
 */
#include "foundation/cross_fader.h"

#include <algorithm>
#include <limits>

namespace Zarn {

namespace {
constexpr float kMinSweep = 0.0001f;
// The smallest positive float, so the "full" tests pass only at exactly 0 or 1.
constexpr float kTiny = std::numeric_limits<float>::denorm_min();
}  // namespace

void CrossFader::FadeToChannel2(float duration) {
  if (duration == 0) {
    _mix = 1;
    _fadeSpeedSign = 0;
    return;
  }
  _fadeSpeedSign = 1;
  _fadeSpeed = std::max(duration, kMinSweep);
}

void CrossFader::FadeToChannel1(float duration) {
  if (duration == 0) {
    _mix = 0;
    _fadeSpeedSign = 0;
    return;
  }
  _fadeSpeedSign = -1;
  _fadeSpeed = std::max(duration, kMinSweep);
}

void CrossFader::Update(float dt) {
  if (_fadeSpeedSign == 0) return;
  // With a duration of 2 and dt 0.5 the mix moves by 0.25.
  _mix = std::clamp(_mix + _fadeSpeedSign * dt / _fadeSpeed, 0.0f, 1.0f);
}

bool CrossFader::IsFullChannel1() const { return _mix < kTiny; }
bool CrossFader::IsFullChannel2() const { return 1 - _mix < kTiny; }

}  // namespace Zarn
