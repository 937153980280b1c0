/*
 * Runs the guide as a child node of the screen that opens it. The page number lives in
 * PageNavigation: the arrow buttons only ask it to turn, and its onPageChanged signal brings the
 * arrows and the counter up to date. OnSetVisible borrows the music on showing and gives it back
 * on hiding.
 */
#include "app/tutorial_view.h"

#include <string>

#include "app/screen_input.h"
#include "engine/game_object.h"
#include "game/game.h"
#include "persistence/achievements.h"
#include "presentation/audio/audio_event_manager.h"
#include "presentation/audio/music_manager.h"

void TutorialView::Start() {
  View::Start();
  if (engine::Button* back = buttonBack.get()) back->onClick.Connect([this] { Close(); });
  if (engine::Button* previous = buttonPrevious.get()) {
    previous->onClick.Connect([this] {
      if (PageNavigation* p = pages.get()) p->Previous();
    });
  }
  if (engine::Button* next = buttonNext.get()) {
    next->onClick.Connect([this] {
      if (PageNavigation* p = pages.get()) p->Next();
    });
  }
  if (PageNavigation* p = pages.get()) p->onPageChanged.Connect([this](int) { RefreshPageControls(); });
  // Covers the state before the first page change is signalled.
  RefreshPageControls();
}

void TutorialView::OnSetVisible(bool visible) {
  MusicManager* music = MusicManager::Get();
  if (visible) {
    Achievements::Unlock(AchievementIDs::SCREEN_TUTO);
    _justShown = true;
    if (music != nullptr) {
      _previousMusic = music->CurrentMusic();
      // Marks that _previousMusic holds a track to put back, so a hide with no show before it
      // leaves the music alone.
      _musicTaken = true;
      if (Game* game = Game::Get()) music->PlayMusic(game->musics.tuto);
    }
    if (engine::Button* back = buttonBack.get()) back->Select();
    RefreshPageControls();
  } else if (music != nullptr && _musicTaken) {
    music->PlayMusic(_previousMusic);
    _musicTaken = false;
  }
  // Outside both branches, because the press is forgotten on hiding as well as on showing.
  ScreenInput::ClearInputs();
}

void TutorialView::RefreshPageControls() {
  PageNavigation* p = pages.get();
  if (p == nullptr) return;
  const int index = p->currentPageIndex();
  const int count = p->pageCount();
  if (engine::Button* previous = buttonPrevious.get()) previous->gameObject().SetActive(index > 0);
  // On the last of 6 pages index is 5 and 5 + 1 < 6 fails, so the arrow hides.
  if (engine::Button* next = buttonNext.get()) next->gameObject().SetActive(index + 1 < count);
  if (engine::UIText* counter = pageCounter.get()) {
    counter->SetText(std::to_string(index + 1) + " / " + std::to_string(count));
  }
}

void TutorialView::Close() {
  // A call while hidden stops here, so the parent is not told of a close that did not happen.
  if (!IsVisible()) return;
  SetVisible(false);
  if (INode* p = parent()) p->ChildFinished(this);
}

void TutorialView::Update() {
  if (!IsVisible()) return;
  if (_justShown) {
    _justShown = false;
    return;
  }
  if (ScreenInput::Started(InputAction::UI_CANCEL)) {
    AudioEventManager::PlayEvent("UI_CANCEL");
    Close();
  }
}
