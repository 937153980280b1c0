/*
 * Keeps a list of menu buttons that can be unlocked one at a time and locked again together.
 * Collect fills four lists in step, so one index names the same button, text, text colour and
 * remembered starting look throughout. LockAll writes that look back, which is why Collect has to
 * run before the first Unlock. Selection reports from the buttons and direct Select calls meet in
 * _currentSelection, which SubmitCurrentSelection then fires.
 */
#include "map/popup_teleport.h"

#include "engine/game_object.h"
#include "engine/ui/event_system.h"
#include "presentation/audio/audio_event_manager.h"
#include "presentation/audio/music_manager.h"
#include "toolkit/menu.h"
#include "toolkit/selection_notifier.h"

void PopupTeleport::Awake() {
  View::Awake();
  Collect();
}

void PopupTeleport::Collect() {
  _texts.clear();
  _buttons.clear();
  _textColors.clear();
  _built.clear();
  engine::GameObject* root = buttonsRoot.get();
  if (root == nullptr) return;
  std::vector<engine::Button*> buttons;
  root->GetComponentsInChildren<engine::Button>(buttons, true);
  engine::Handle<PopupTeleport> self(this);
  for (engine::Button* b : buttons) {
    const int index = static_cast<int>(_buttons.size());
    _buttons.emplace_back(b);
    // Added even when a button has no text or SelectedTextColor: the empty handle keeps the
    // indices aligned, and later uses check get() for null.
    _texts.emplace_back(b->gameObject().GetComponentInChildren<engine::UIText>(true));
    _textColors.emplace_back(b->GetComponent<Zarn::SelectedTextColor>());
    Built built;
    if (const engine::UIText* t = _texts.back().get()) {
      built.text = t->text();
      built.color = t->color();
    }
    if (const Zarn::SelectedTextColor* c = _textColors.back().get()) built.notSelectedColor = c->notSelectedColor;
    built.interactable = b->interactable();
    _built.push_back(std::move(built));
    // The callback holds a handle and a fixed index, so it does nothing once get() returns null
    // and relies on the list order staying as collected.
    if (auto* notifier = b->GetComponent<Zarn::SelectionNotifier>()) {
      notifier->onSelected.Connect([self, index](engine::GameObject&) {
        if (PopupTeleport* p = self.get()) p->OnItemSelected(index);
      });
    }
  }
}

engine::Button* PopupTeleport::button(int index) const {
  return index >= 0 && index < buttonCount() ? _buttons[static_cast<size_t>(index)].get() : nullptr;
}

void PopupTeleport::Unlock(int index, const std::string& text) {
  if (index < 0 || index >= buttonCount()) return;
  if (engine::UIText* t = _texts[static_cast<size_t>(index)].get()) {
    t->SetColor(unlockedColor);
    t->SetText(text);
  }
  if (Zarn::SelectedTextColor* c = _textColors[static_cast<size_t>(index)].get()) c->notSelectedColor = unlockedColor;
  if (engine::Button* b = button(index)) b->SetInteractable(true);
}

void PopupTeleport::LockAll() {
  for (size_t i = 0; i < _built.size(); ++i) {
    const Built& built = _built[i];
    if (engine::UIText* t = _texts[i].get()) {
      t->SetColor(built.color);
      t->SetText(built.text);
    }
    if (Zarn::SelectedTextColor* c = _textColors[i].get()) c->notSelectedColor = built.notSelectedColor;
    if (engine::Button* b = _buttons[i].get()) b->SetInteractable(built.interactable);
  }
}

void PopupTeleport::Select(int index) {
  engine::Button* b = button(index);
  if (b == nullptr) return;
  // Muted just for this call, so a selection made by code is silent while the player's own moves
  // play the sound.
  _muteNavigationSound = true;
  if (engine::EventSystem* events = engine::EventSystem::current()) events->SetSelectedGameObject(&b->gameObject());
  _muteNavigationSound = false;
  // Set here as well, since without an event system or a notifier on the button no report reaches
  // OnItemSelected.
  _currentSelection = index;
}

void PopupTeleport::SubmitCurrentSelection() {
  engine::Button* b = button(_currentSelection);
  // onClick is invoked directly, so the locked state has to be checked here.
  if (b != nullptr && b->IsInteractable()) b->onClick.Invoke();
}

void PopupTeleport::OnItemSelected(int index) {
  _currentSelection = index;
  if (!_muteNavigationSound) AudioEventManager::PlayEvent(navigationSound);
}

void PopupTeleport::OnSetVisible(bool visible) {
  MusicManager* music = MusicManager::Get();
  if (visible) {
    std::vector<engine::Selectable*> selectables;
    for (const auto& b : _buttons) {
      if (b) selectables.push_back(b.get());
    }
    Zarn::MenuNavigation::LoopVertical(selectables);
    if (music != nullptr) music->UseDialogMusicMix();
  } else if (music != nullptr) {
    music->UseDefaultMusicMix(false);
  }
}
