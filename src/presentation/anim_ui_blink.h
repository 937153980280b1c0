#pragma once
// Blinks every UI graphic and sprite renderer below it (inactive ones included, collected at
// start): shown for the first `visibleRatio` of each `period`, hidden for the rest. Stop()
// always leaves them shown.
#include <vector>

#include "engine/component.h"
#include "engine/object.h"
#include "engine/render/world_renderer.h"
#include "engine/ui/graphic.h"

class AnimUIBlink : public engine::Component {
 public:
  float period = 1;
  float visibleRatio = 0.5f;
  bool playOnEnable = false;
  // Blinks through a pause (the inventory-full notice while the pop-up is open).
  bool useUnscaledTime = false;
  float timerCounter = 0;

  void Play();
  void Stop();
  bool IsPlaying() const { return _isPlaying; }
  bool IsShowingGraphics() const { return _isShowingGraphics; }
  void SetShowingGraphics(bool show);
  void Step(float dt);

 protected:
  void Start() override;
  void OnEnable() override;
  void Update() override;

 private:
  void Collect();

  bool _isPlaying = false;
  bool _isShowingGraphics = true;
  bool _collected = false;
  std::vector<engine::Handle<engine::Graphic>> _graphics;
  std::vector<engine::Handle<engine::WorldRenderer>> _spriteRenderers;
};
