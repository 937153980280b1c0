/*
 * Update steps the animator through the cycle on a timer, and LateUpdate then writes the readout,
 * so the text follows that frame's change of state.
 */
#include "scenes/motion_test/animator_showcase.h"

#include <cstdio>

#include "engine/game_object.h"
#include "engine/time.h"

void AnimatorShowcase::OnAnimationEvent(const engine::AnimationEvent& event) {
  if (event.functionName == "Land") ++_landings;
}

void AnimatorShowcase::Update() {
  engine::Animator* animator = GetComponent<engine::Animator>();
  if (animator == nullptr || cycle.empty()) return;
  _timer += engine::Time::deltaTime();
  if (_timer < period) return;
  // Keeps the remainder: 1.7 against a period of 1.6 carries 0.1 over, so steps don't drift.
  _timer -= period;
  const std::string& state = cycle[_next % cycle.size()];
  // The count goes on across rounds, so in a cycle of three a state is queued in one round and
  // played at once in the next.
  if (_next % 2 == 0) {
    animator->PlayAfterCurrent(state);
  } else {
    animator->Play(state);
  }
  ++_next;
}

void AnimatorShowcase::LateUpdate() {
  const engine::Animator* animator = GetComponent<engine::Animator>();
  engine::UIText* text = label.get();
  if (animator == nullptr || text == nullptr) return;
  std::snprintf(_text, sizeof(_text), "%s  %.2f  landed %d", animator->currentStateName().c_str(),
                static_cast<double>(animator->normalizedTime()), _landings);
  text->SetText(_text);
}
