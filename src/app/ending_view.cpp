#include "app/ending_view.h"

#include "engine/input/input.h"
#include "foundation/event_dispatcher.h"
#include "foundation/game_events.h"
#include "game/game.h"

void EndingView::Update() {
  bool touchBegan = false;
  for (int i = 0; i < engine::Input::touchCount(); ++i) {
    if (engine::Input::GetTouch(i).phase == engine::TouchPhase::Began) touchBegan = true;
  }
  Game* game = Game::Get();
  bool confirmed = game != nullptr && game->inputs && game->inputs->GetActionStart(InputAction::UI_OK);
  if (touchBegan || confirmed) {
    Zarn::EventDispatcher::global.Send(EndingFinishedEvent());
  }
}
