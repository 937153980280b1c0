#pragma once
// Motion test scene: a timeline on the game's task runner that lights five lamps one after the
// other, puts them out, then dims the screen through the screen fade and brings it back; run
// again each time it finishes.
#include <array>
#include <memory>

#include "engine/component.h"
#include "engine/object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "presentation/timeline.h"

class TimelineShowcase : public engine::Component {
 public:
  static constexpr float LAMP_STEP = 0.4f;
  static constexpr float FADE_AT = 3.0f;
  static constexpr float FADE_DURATION = 0.5f;
  static constexpr float FADE_DEPTH = 0.6f;
  static constexpr float LENGTH = 4.2f;

  std::array<engine::Handle<engine::UIImage>, 5> lamps;
  engine::Handle<engine::UIText> clock;
  engine::Color lampOff{0.25f, 0.29f, 0.43f, 1};
  engine::Color lampOn{0.98f, 0.85f, 0.35f, 1};

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void SetLamp(int index, bool on);

  std::shared_ptr<Timeline> _timeline = std::make_shared<Timeline>();
  char _clockText[48] = {};
};
