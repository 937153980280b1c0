/*
 * Runs a quest prompt: button clicks are passed to the callbacks given in Setup, and showing or
 * hiding the popup switches the music mix. Accepting works once per showing and leaves the popup
 * visible, while refusing hides it. Both drop pending inputs after their callback.
 */
#include "map/popup_quest.h"

#include "engine/game_object.h"
#include "engine/ui/event_system.h"
#include "game/game.h"
#include "presentation/audio/music_manager.h"

namespace {
void ClearPendingInputs() {
  if (Game* game = Game::Get(); game != nullptr && game->inputs) game->inputs->ClearInputs();
}
}  // namespace

void PopupQuest::Start() {
  View::Start();
  // The handlers hold a handle instead of `this`, so a click arriving after the popup is destroyed
  // does nothing.
  engine::Handle<PopupQuest> self(this);
  if (engine::Button* accept = acceptButton.get()) {
    accept->onClick.Connect([self] {
      if (PopupQuest* p = self.get()) p->OnAccept();
    });
  }
  if (engine::Button* refuse = refuseButton.get()) {
    refuse->onClick.Connect([self] {
      if (PopupQuest* p = self.get()) p->OnRefuse();
    });
  }
}

void PopupQuest::Setup(const std::string& levelName, const std::string& condition, std::function<void()> onAccept,
                       std::function<void()> onRefuse) {
  if (engine::UIText* t = levelNameText.get()) t->SetText(levelName);
  if (engine::UIText* t = conditionText.get()) t->SetText(condition);
  _onAccept = std::move(onAccept);
  _onRefuse = std::move(onRefuse);
}

void PopupQuest::SetReward(const std::string& reward) {
  if (engine::UIText* t = rewardText.get()) t->SetText(reward);
}

void PopupQuest::OnAccept() {
  if (_accepted) return;
  // Set before the callback, so a second press, even one made while it runs, cannot accept twice.
  _accepted = true;
  if (_onAccept) _onAccept();
  ClearPendingInputs();
}

void PopupQuest::OnRefuse() {
  // Hidden before the callback runs, so a callback that shows the popup again is not undone.
  SetVisible(false);
  if (_onRefuse) _onRefuse();
  ClearPendingInputs();
}

void PopupQuest::OnSetVisible(bool visible) {
  MusicManager* music = MusicManager::Get();
  if (visible) {
    // Re-arms accepting for this showing.
    _accepted = false;
    if (engine::Button* accept = acceptButton.get()) {
      if (engine::EventSystem* events = engine::EventSystem::current()) {
        events->SetSelectedGameObject(&accept->gameObject());
      }
    }
    if (music != nullptr) music->UseDialogMusicMix();
  } else if (music != nullptr) {
    music->UseDefaultMusicMix(false);
  }
}
