/*
 * Counts a gold amount up on screen. Play rewinds the count to zero, and Update adds coins until
 * the end value.
 */
#include "level/gain_gold_view.h"

#include "engine/time.h"
#include "presentation/audio/audio_event_manager.h"

void GainGoldView::Play(int endValue) {
  _value = 0;
  _end = endValue < 0 ? 0 : endValue;
  _elapsed = 0;
  _counting = _value != _end;
  if (GarbageFreeText* text = counter.get()) text->SetNumber(_value);
}

void GainGoldView::Update() {
  if (!_counting) return;
  // Unscaled: the count goes on whatever the game's time scale.
  _elapsed += engine::Time::unscaledDeltaTime();
  // A long frame pays several steps: 0.25 s gives 3 coins and keeps 0.01 s.
  while (_elapsed >= COUNTER_TIME_STEP && _counting) {
    _elapsed -= COUNTER_TIME_STEP;
    ++_value;
    if (GarbageFreeText* text = counter.get()) text->SetNumber(_value);
    AudioEventManager::PlayEvent("COIN");
    if (_value >= _end) _counting = false;
  }
}
