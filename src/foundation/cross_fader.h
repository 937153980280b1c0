#pragma once
// A mix between two channels swept over time: 0 is channel 1 only, 1 is channel 2 only.
namespace Zarn {

class CrossFader {
 public:
  // Towards channel 2 over `duration` seconds; 0 jumps there and stops fading.
  void FadeToChannel2(float duration);
  // Towards channel 1 over `duration` seconds; 0 jumps there and stops fading.
  void FadeToChannel1(float duration);
  void Update(float dt);

  float Channel1() const { return 1 - _mix; }
  float Channel2() const { return _mix; }
  bool IsFullChannel1() const;
  bool IsFullChannel2() const;
  // Stays true after an end is reached, until the next instant fade.
  bool IsFading() const { return _fadeSpeedSign != 0; }
  float mix() const { return _mix; }

 private:
  float _mix = 0;
  float _fadeSpeedSign = 0;
  float _fadeSpeed = 1;  // seconds for a full sweep
};

}  // namespace Zarn
