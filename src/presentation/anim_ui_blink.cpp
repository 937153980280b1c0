/*
 * Turns a timer into a shown or hidden state and pushes it to the collected graphics and renderers
 * when it changes. Update picks the clock and calls Step, which advances the timer and passes the
 * result to SetShowingGraphics.
 */
#include "presentation/anim_ui_blink.h"

#include "engine/game_object.h"
#include "engine/time.h"

void AnimUIBlink::Collect() {
  if (_collected) return;
  _collected = true;
  std::vector<engine::Graphic*> graphics;
  gameObject().GetComponentsInChildren<engine::Graphic>(graphics, true);
  for (engine::Graphic* g : graphics) _graphics.emplace_back(g);
  std::vector<engine::WorldRenderer*> renderers;
  gameObject().GetComponentsInChildren<engine::WorldRenderer>(renderers, true);
  for (engine::WorldRenderer* r : renderers) _spriteRenderers.emplace_back(r);
}

void AnimUIBlink::Start() { Collect(); }

void AnimUIBlink::OnEnable() {
  if (playOnEnable) Play();
}

void AnimUIBlink::Play() { _isPlaying = true; }

void AnimUIBlink::Stop() {
  _isPlaying = false;
  SetShowingGraphics(true);
}

void AnimUIBlink::SetShowingGraphics(bool show) {
  // The flag starts as true, so a Stop before the first hidden phase touches nothing.
  if (show == _isShowingGraphics) return;
  Collect();
  _isShowingGraphics = show;
  for (const auto& g : _graphics) {
    if (engine::Graphic* graphic = g.get()) graphic->SetEnabled(show);
  }
  for (const auto& r : _spriteRenderers) {
    if (engine::WorldRenderer* renderer = r.get()) renderer->SetEnabled(show);
  }
}

void AnimUIBlink::Update() {
  if (_isPlaying) Step(useUnscaledTime ? engine::Time::unscaledDeltaTime() : engine::Time::deltaTime());
}

void AnimUIBlink::Step(float dt) {
  if (!_isPlaying) return;
  timerCounter += dt;
  if (timerCounter > period) timerCounter -= period;
  // With period 1 and ratio 0.5, a counter of 0.9 plus a step of 0.2 wraps to 0.1: shown. At 0.6
  // it is hidden.
  SetShowingGraphics(timerCounter <= period * visibleRatio);
}
