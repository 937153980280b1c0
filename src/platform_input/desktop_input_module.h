#pragma once
// The game's UI input module: keys, pad and pointer as the standard module reads them, except
// that submit and cancel are the game's UI_OK and UI_CANCEL (so they follow the bindings and the
// touch buttons), a move with nothing selected brings the last selection back, and a press on
// something that cannot be selected keeps the selection.
#include "engine/ui/input_module.h"

class DesktopInputModule : public engine::StandaloneInputModule {
 public:
  enum class InputMode { Mouse = 0, Buttons = 1 };

  DesktopInputModule();
  InputMode inputMode() const { return InputMode::Mouse; }

 protected:
  bool SubmitPressed() override;
  bool CancelPressed() override;
};
