/*
 * Chains two parts, the story pages and then the credits roll, and reports the end through one
 * event. The story's onClosed signal starts the credits, and the credits, as a child of this view,
 * report back through ChildFinished.
 */
#include "app/ending_view.h"

#include "app/screen_input.h"
#include "engine/game_object.h"
#include "foundation/event_dispatcher.h"
#include "foundation/game_events.h"

void EndingView::Start() {
  View::Start();
  if (StoryPage* roll = credits.get()) roll->SetParent(this);
  if (PageNavigation* pages = story.get()) pages->onClosed.Connect([this] { ShowCredits(); });
}

// Each enable rewinds the sequence; without a story it goes straight to the credits.
void EndingView::OnEnable() {
  _finished = false;
  PageNavigation* pages = story.get();
  if (engine::GameObject* screen = pages != nullptr ? pages->gameObject().parent() : nullptr) screen->SetActive(true);
  if (StoryPage* roll = credits.get()) roll->Disable();
  if (pages == nullptr) ShowCredits();
}

void EndingView::ShowCredits() {
  ScreenInput::ClearInputs();
  if (StoryPage* roll = credits.get()) {
    roll->Enable();
  } else {
    // With no credits to show, the ending finishes at once, so the event is still sent.
    ChildFinished(nullptr);
  }
}

void EndingView::ChildFinished(INode* /*child*/) {
  if (_finished) return;
  _finished = true;
  Zarn::EventDispatcher::global.Send(EndingFinishedEvent());
}
