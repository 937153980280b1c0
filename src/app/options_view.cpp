/*
 * Joins five value pickers to the stored options through list models and controllers. Awake builds
 * the models and attaches the rows, ReadOptions sets their indices, and the handlers connected in
 * OnEnable write a changed index back to _options. Saving waits for Back, which also hides the
 * screen and tells the parent. Update looks after the hint, cancel, confirm and a lost selection.
 */
#include "app/options_view.h"

#include "app/screen_input.h"
#include "engine/localization.h"
#include "engine/ui/event_system.h"
#include "persistence/loc_utils.h"
#include "presentation/audio/audio_event_manager.h"

namespace {

// What each row does, then the achievements button.
constexpr const char* ROW_HINTS[OptionsView::ROW_COUNT] = {
    "OPTIONS_SOUND_DESC", "OPTIONS_LANGUAGE_DESC", "OPTIONS_CONTROLS_DESC", "OPTIONS_AUTOFILL_DESC", "OPTIONS_ZEN_DESC",
};
constexpr const char* ACHIEVEMENTS_HINT = "OPTIONS_ACHIEVEMENTS_DESC";

// Folds A to Z alone, so "English" equals "ENGLISH"; other bytes must match exactly.
bool SameLanguage(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

engine::GameObject* Selected() {
  engine::EventSystem* events = engine::EventSystem::current();
  return events != nullptr ? events->currentSelectedGameObject() : nullptr;
}

}  // namespace

const std::string& OptionsView::StringListModel::GetName(int index) const {
  // Static, because the function returns a reference that must outlive the call.
  static const std::string empty;
  return index >= 0 && index < GetCount() ? values[static_cast<size_t>(index)] : empty;
}

void OptionsView::Awake() {
  View::Awake();
  // Eleven entries, 0% to 100%. The index is the sound level itself: level 3 shows "30%".
  for (int level = 0; level <= 10; ++level) _sound.values.push_back(std::to_string(level * 10) + "%");
  _languageNames = engine::Localization::EnabledLanguages();
  // Keeps both lists in the same order: one index picks the translated name shown and the name
  // that is stored.
  for (const std::string& name : _languageNames) _language.values.push_back(LocUtils::LanguageNameFromEnglish(name));
  _controls.values = {"CONTROLS_PAD_PHONE", "CONTROLS_TOUCH_TABLET"};
  _onOff.values = {"OFF", "ON"};
  // Must follow the order of Row. The two switches can share one model because the chosen index
  // lives in their controllers.
  _models = {&_sound, &_language, &_controls, &_onOff, &_onOff};
  for (int row = 0; row < ROW_COUNT; ++row) {
    _controllers[row].SetModel(_models[row]);
    _controllers[row].SetView(rows[row].get());
  }
}

void OptionsView::Start() {
  View::Start();
  if (engine::Button* ok = buttonOk.get()) {
    ok->onClick.Connect([this] {
      // Back plays no sound itself, so whoever calls it plays the fitting one first.
      AudioEventManager::PlayEvent("UI_SUBMIT");
      Back();
    });
  }
  if (engine::Button* achievements = buttonAchievements.get()) {
    achievements->onClick.Connect([this] { OpenAchievements(); });
  }
  if (View* page = achievementsView.get()) AddChild(page);
}

void OptionsView::ReadOptions() {
  _controllers[SOUND].SetIndex(_options.savedSoundLevel());
  const std::string language = _options.savedLanguage();
  int languageIndex = 0;  // a stored language the game does not offer shows the first one
  for (size_t i = 0; i < _languageNames.size(); ++i) {
    if (SameLanguage(_languageNames[i], language)) languageIndex = static_cast<int>(i);
  }
  _controllers[LANGUAGE].SetIndex(languageIndex);
  _controllers[CONTROLS].SetIndex(_options.controls());
  _controllers[AUTO_FILL].SetIndex(_options.isAutoFill() ? 1 : 0);
  _controllers[ZEN].SetIndex(_options.isZen() ? 1 : 0);
}

void OptionsView::OnEnable() {
  // Read before the handlers are connected, so filling the rows here cannot reach them and write
  // the options back.
  ReadOptions();
  _connections[SOUND] = _controllers[SOUND].onIndexChanged.Connect([this](int i) { OnSoundChanged(i); });
  _connections[LANGUAGE] = _controllers[LANGUAGE].onIndexChanged.Connect([this](int i) { OnLanguageChanged(i); });
  _connections[CONTROLS] = _controllers[CONTROLS].onIndexChanged.Connect([this](int i) { OnControlsChanged(i); });
  _connections[AUTO_FILL] = _controllers[AUTO_FILL].onIndexChanged.Connect([this](int i) { OnAutoFillChanged(i); });
  _connections[ZEN] = _controllers[ZEN].onIndexChanged.Connect([this](int i) { OnZenChanged(i); });
}

void OptionsView::OnDisable() {
  // The handlers capture this view, so they are cut by the ids kept from OnEnable.
  for (int row = 0; row < ROW_COUNT; ++row) _controllers[row].onIndexChanged.Disconnect(_connections[row]);
}

void OptionsView::OnSoundChanged(int index) {
  _options.SetSavedSoundLevel(index);
  // Takes no argument and works from the stored level, so the store comes first; the sound follows
  // once the new level is applied.
  _options.ApplySoundLevel();
  AudioEventManager::PlayEvent("UI_NAVIGATE");
}

void OptionsView::OnLanguageChanged(int index) {
  // Keeps an index outside the list, such as any index when no language is enabled, from reading
  // past its end.
  if (index < 0 || index >= static_cast<int>(_languageNames.size())) return;
  _options.SetSavedLanguage(_languageNames[static_cast<size_t>(index)]);
  _options.ApplyLanguage();
  AudioEventManager::PlayEvent("UI_NAVIGATE");
}

void OptionsView::OnControlsChanged(int index) {
  _options.SetControls(index);
  _options.ApplyControls();
  AudioEventManager::PlayEvent("UI_NAVIGATE");
}

void OptionsView::OnAutoFillChanged(int index) {
  _options.SetIsAutoFill(index != 0);
  AudioEventManager::PlayEvent("UI_NAVIGATE");
}

void OptionsView::OnZenChanged(int index) {
  _options.SetIsZen(index != 0);
  AudioEventManager::PlayEvent("UI_NAVIGATE");
}

void OptionsView::OnSetVisible(bool visible) {
  // Runs on hiding as well as on showing, hence its place before the early return.
  ScreenInput::ClearInputs();
  if (!visible) return;
  // The preference store may have been connected, or the save replaced, since the last look.
  ReadOptions();
  _justShown = true;
  if (ListValueView* sound = rows[SOUND].get()) sound->Select();
  // Called directly after the sound row takes the selection, so the hint is right without waiting
  // for an update.
  RefreshHint(Selected());
}

void OptionsView::OnSetInteractable(bool interactable) {
  if (interactable) _justShown = true;
}

void OptionsView::Back() {
  // Makes a second call do nothing once hidden, as when a click on OK and the confirm action
  // arrive together. The save and the hiding come before the parent hears of it.
  if (!IsVisible()) return;
  _options.Save();
  SetVisible(false);
  if (INode* p = parent()) p->ChildFinished(this);
}

void OptionsView::OpenAchievements() {
  View* page = achievementsView.get();
  if (page == nullptr || !IsInteractable()) return;
  page->SetVisible(true);
}

void OptionsView::ChildFinished(INode* child) {
  if (child == achievementsView.get()) {
    // Puts the focus back on the button that opened the page, so keys and pad carry on from there.
    if (engine::Button* achievements = buttonAchievements.get()) achievements->Select();
  }
}

void OptionsView::RefreshHint(engine::GameObject* selected) {
  // Recorded even when there is no hint text; otherwise Update would see a difference and call
  // this again every time.
  _hintFor = selected;
  LocalizedText* text = hint.get();
  if (text == nullptr) return;
  const char* key = "";
  for (int row = 0; row < ROW_COUNT; ++row) {
    if (rows[row] && &rows[row]->gameObject() == selected) key = ROW_HINTS[row];
  }
  if (buttonAchievements && &buttonAchievements->gameObject() == selected) key = ACHIEVEMENTS_HINT;
  if (text->key() != key) text->SetKey(key);
  // An empty key leaves the last text in place: clear it.
  if (key[0] == '\0') {
    if (auto* label = text->GetComponent<engine::UIText>()) label->SetText("");
  }
}

void OptionsView::Update() {
  if (!IsInteractable()) return;
  engine::GameObject* selected = Selected();
  // Comes before the _justShown return, so the hint follows the focus even in the update that
  // ignores presses.
  if (selected != _hintFor.get()) RefreshHint(selected);
  if (_justShown) {
    _justShown = false;
    return;
  }
  const bool onAchievements = buttonAchievements && selected == &buttonAchievements->gameObject();
  // Tested before confirm, so cancel wins if both start in the same update.
  if (ScreenInput::Started(InputAction::UI_CANCEL)) {
    AudioEventManager::PlayEvent("UI_CANCEL");
    Back();
    return;
  }
  // Confirm closes the screen, except on the achievements button, which opens its page.
  if (!onAchievements && ScreenInput::Started(InputAction::UI_OK)) {
    AudioEventManager::PlayEvent("UI_SUBMIT");
    Back();
    return;
  }
  if (selected == nullptr) {
    // Keys and pad need a selected object to move from, so a lost selection goes back to the last
    // one, provided it is still active.
    if (engine::GameObject* last = _lastSelected.get(); last != nullptr && last->activeInHierarchy()) {
      if (engine::EventSystem* events = engine::EventSystem::current()) events->SetSelectedGameObject(last);
    }
  } else {
    _lastSelected = selected;
  }
}
