/*
 * Start queues lamp and fade calls on one timeline; Update hands it to the game's task runner
 * whenever it isn't running there, which also starts it again after it ends, and OnDestroy takes
 * it out.
 */
#include "scenes/motion_test/timeline_showcase.h"

#include <cstdio>

#include "game/game.h"
#include "presentation/effects.h"

void TimelineShowcase::Start() {
  // The calls reach the component through a handle: the runner may outlive it by a frame.
  const engine::Handle<TimelineShowcase> self(this);
  auto lamp = [self](int index, bool on) {
    if (TimelineShowcase* s = self.get()) s->SetLamp(index, on);
  };
  for (int i = 0; i < static_cast<int>(lamps.size()); ++i) {
    _timeline->Call(LAMP_STEP * static_cast<float>(i + 1), lamp, i, true);
  }
  // One step and 0.2 seconds after the last lamp lights: with three lamps, at four steps plus 0.2.
  const float allOff = LAMP_STEP * static_cast<float>(lamps.size() + 1) + 0.2f;
  for (int i = 0; i < static_cast<int>(lamps.size()); ++i) _timeline->Call(allOff, lamp, i, false);
  _timeline->Call(
      FADE_AT, [](float d, float from, float to) { Effects::FadeScreen(d, from, to); }, FADE_DURATION, 0.f, FADE_DEPTH);
  // Begins just as the first fade ends, from the depth that one reached.
  _timeline->Call(
      FADE_AT + FADE_DURATION, [](float d, float from, float to) { Effects::FadeScreen(d, from, to); }, FADE_DURATION,
      FADE_DEPTH, 0.f);
  // Does nothing itself; it puts an entry at LENGTH.
  _timeline->Call(LENGTH, [] {});
}

void TimelineShowcase::Update() {
  Game* game = Game::Get();
  if (game == nullptr) return;
  if (!game->taskRunner.IsRunning(_timeline.get())) game->taskRunner.Run(_timeline);
  if (engine::UIText* text = clock.get()) {
    std::snprintf(_clockText, sizeof(_clockText), "timeline %.1f s", static_cast<double>(_timeline->time()));
    text->SetText(_clockText);
  }
}

void TimelineShowcase::OnDestroy() {
  if (Game* game = Game::Get()) game->taskRunner.Kill(_timeline.get());
}

// The index must lie within lamps, as the loops in Start ensure; an empty handle is skipped.
void TimelineShowcase::SetLamp(int index, bool on) {
  if (engine::UIImage* image = lamps[static_cast<size_t>(index)].get()) image->SetColor(on ? lampOn : lampOff);
}
