#pragma once
// Motion test scene: sits beside an animator, plays the states of `cycle` in turn (the odd ones
// after the current state ends, the even ones at once), counts the "Land" events and shows the
// current state, its normalised time and the count.
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/component.h"
#include "engine/object.h"
#include "engine/ui/text.h"

class AnimatorShowcase : public engine::Component, public engine::IAnimationEventReceiver {
 public:
  std::vector<std::string> cycle;
  float period = 1.6f;
  engine::Handle<engine::UIText> label;

  int landings() const { return _landings; }
  void OnAnimationEvent(const engine::AnimationEvent& event) override;

 protected:
  void Update() override;
  void LateUpdate() override;

 private:
  float _timer = 0;
  size_t _next = 0;
  int _landings = 0;
  char _text[96] = {};
};
