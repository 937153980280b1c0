#pragma once
// A one-shot animation driven by a curve: every frame of a play the curve's value at the
// normalised time goes to Apply, which subclasses turn into a move, a scale, a fade, a colour or
// a shake. `onFinished` runs once at the end of each play, while IsPlaying still reads true.
#include <functional>

#include "engine/component.h"
#include "presentation/anim_curve.h"

class AnimBase : public engine::Component {
 public:
  bool playOnEnable = false;
  AnimCurve animCurve = AnimCurve::Linear();
  float duration = 1;
  // UI that must move while the level is paused (time scale 0) runs on unscaled time.
  bool useUnscaledTime = false;
  std::function<void(AnimBase&)> onFinished;

  virtual void Play();
  // Ends the play where it stands, without calling onFinished.
  void Stop() { _isPlaying = false; }
  float Time() const { return _time; }
  bool IsPlaying() const { return _isPlaying; }
  // One step of a play, as a frame makes it (tests and tools call it without the engine).
  void Step(float dt);

 protected:
  virtual void OnPlay() {}
  virtual void Apply(float /*k*/) {}
  void OnEnable() override;
  void Update() override;

 private:
  float _time = 0;
  bool _isPlaying = false;
  unsigned _playSerial = 0;
};
