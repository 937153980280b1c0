#pragma once
// The options screen: five value pickers (sound level, language, control scheme, auto-fill, zen
// mode) working with keys, pad, mouse and touch, a button to the achievements page, and an OK
// button. Every change takes effect at once (volume, language) or where it is read next
// (controls, zen, auto-fill); confirm, cancel or OK write the save file and close the screen.
#include <array>
#include <string>
#include <vector>

#include "engine/game_object.h"
#include "engine/object.h"
#include "engine/ui/button.h"
#include "persistence/options.h"
#include "presentation/localized_text.h"
#include "presentation/view.h"
#include "toolkit/i_list_model.h"
#include "toolkit/list_value_controller.h"
#include "toolkit/list_value_view.h"

class OptionsView : public View {
 public:
  class StringListModel : public IListModel {
   public:
    std::vector<std::string> values;
    int GetCount() const override { return static_cast<int>(values.size()); }
    const std::string& GetName(int index) const override;
  };

  // The rows, in the order their controllers are built.
  enum Row { SOUND = 0, LANGUAGE = 1, CONTROLS = 2, AUTO_FILL = 3, ZEN = 4, ROW_COUNT = 5 };

  std::array<engine::Handle<ListValueView>, ROW_COUNT> rows;
  engine::Handle<engine::Button> buttonOk;
  engine::Handle<engine::Button> buttonAchievements;
  engine::Handle<View> achievementsView;
  // Says what the focused row does.
  engine::Handle<LocalizedText> hint;

  // Writes the save file, hides the screen and tells the parent it is done.
  void Back();
  void OpenAchievements();
  // Reads every row from the stored options (without treating it as a change).
  void ReadOptions();

  void OnSetVisible(bool visible) override;
  void OnSetInteractable(bool interactable) override;
  void ChildFinished(INode* child) override;

  const ListValueController& controller(Row row) const { return _controllers[row]; }
  const StringListModel& model(Row row) const { return *_models[row]; }

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void OnSoundChanged(int index);
  void OnLanguageChanged(int index);
  void OnControlsChanged(int index);
  void OnAutoFillChanged(int index);
  void OnZenChanged(int index);
  void RefreshHint(engine::GameObject* selected);

  Options _options;
  StringListModel _sound, _language, _controls, _onOff;
  std::array<const StringListModel*, ROW_COUNT> _models{};
  // The localisation service's names, in its order (the language model shows them translated).
  std::vector<std::string> _languageNames;
  std::array<ListValueController, ROW_COUNT> _controllers;
  std::array<int, ROW_COUNT> _connections{};
  engine::Handle<engine::GameObject> _lastSelected;
  engine::Handle<engine::GameObject> _hintFor;
  // The press that opened the screen, or closed the page above it, must not close it too: the
  // first update after either only looks.
  bool _justShown = false;
};
