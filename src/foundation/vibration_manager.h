#pragma once
// Vibrations: effect components ask for them at their vibration points; desktop builds have no
// vibration device, so the only implementation does nothing.

enum class VibrationType { Thunder = 0, Fire = 1, Ice = 2, Critical = 3 };

class IVibrationManager {
 public:
  virtual ~IVibrationManager() = default;
  virtual void Load() = 0;
  virtual void Play(VibrationType vt) = 0;
  virtual void Update(float dt) = 0;
};

class VibrationManager_Dummy final : public IVibrationManager {
 public:
  void Load() override {}
  void Play(VibrationType) override {}
  void Update(float) override {}
};
