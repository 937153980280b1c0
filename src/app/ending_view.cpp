#include "app/ending_view.h"

#include "engine/input/input.h"
#include "foundation/event_dispatcher.h"
#include "foundation/game_events.h"

void EndingView::Update() {
  bool touchBegan = false;
  for (int i = 0; i < engine::Input::touchCount(); ++i) {
    if (engine::Input::GetTouch(i).phase == engine::TouchPhase::Began) touchBegan = true;
  }
  // TODO(input): confirm comes from the game's input manager.
  if (touchBegan || engine::Input::GetButtonDown("Submit")) {
    Zarn::EventDispatcher::global.Send(EndingFinishedEvent());
  }
}
