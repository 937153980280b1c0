#pragma once
// The title menu. Its play entry reads "continue" when a game exists and "start game"
// otherwise; keys and pad are ignored for a moment after it appears, so a key still held from
// the previous screen does not start a game.
#include <vector>

#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "presentation/view.h"

class ViewTitle : public View {
 public:
  engine::UIText* textNewOrContinue = nullptr;
  // The menu's entries, top to bottom (entry 0 is play).
  std::vector<engine::Selectable*> entries;
  float timeBeforeEnableInput = 2.6f;

  void Refresh(bool canContinue);
  void SelectEntry(int index);
  bool canContinue() const { return _canContinue; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void RefreshText();

  float _remainingTimeBeforeEnableInput = 0;
  bool _canContinue = false;
  int _languageConnection = 0;
};
