/*
 * Paints a list of achievements from the current unlock state and closes itself on cancel or the
 * back button. Refresh does all the painting, both when the page is shown and whenever an unlock
 * is signalled while the component is enabled, so an open page stays current. Closing hides the
 * page first and then tells the parent node.
 */
#include "app/achievements_view.h"

#include "app/screen_input.h"
#include "persistence/achievements.h"
#include "presentation/audio/audio_event_manager.h"

void AchievementsView::Start() {
  View::Start();
  if (engine::Button* back = backButton.get()) back->onClick.Connect([this] { Close(); });
}

void AchievementsView::OnEnable() {
  _unlockConnection = Achievements::onUnlocked().Connect([this](const std::string&) { Refresh(); });
}

void AchievementsView::OnDisable() { Achievements::onUnlocked().Disconnect(_unlockConnection); }

void AchievementsView::Refresh() {
  int unlocked = 0;
  for (const Row& row : rows) {
    const bool isUnlocked = Achievements::IsUnlocked(row.id);
    // Counted from the rows themselves, so the counter's total is the number of rows configured,
    // and a row whose handles are empty still counts.
    unlocked += isUnlocked ? 1 : 0;
    if (engine::UIImage* icon = row.icon.get()) icon->SetSprite(isUnlocked ? unlockedIcon : lockedIcon);
    if (engine::UIText* name = row.name.get()) name->SetColor(isUnlocked ? unlockedColor : lockedColor);
    if (engine::UIText* description = row.description.get()) {
      description->SetColor(isUnlocked ? unlockedColor : lockedColor);
    }
  }
  if (engine::UIText* text = counter.get()) {
    text->SetText(std::to_string(unlocked) + " / " + std::to_string(rows.size()));
  }
}

void AchievementsView::OnSetVisible(bool visible) {
  // Runs on hiding as well as showing, so the closing press does not reach whatever takes over.
  ScreenInput::ClearInputs();
  if (!visible) return;
  _justShown = true;
  Refresh();
  if (engine::Button* back = backButton.get()) back->Select();
}

void AchievementsView::Close() {
  // A second close finds the page hidden and stops, so the parent hears of it once.
  if (!IsVisible()) return;
  SetVisible(false);
  if (INode* p = parent()) p->ChildFinished(this);
}

void AchievementsView::Update() {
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
