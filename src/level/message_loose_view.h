#pragma once
// The defeat message: retry the level (the confirm key) or go back to the map (the cancel key).
// Its buttons send MenuButtonEvent RETRY and BACK_TO_MAP.
#include "engine/object.h"
#include "presentation/view.h"
#include "toolkit/menu_button.h"

class MessageLooseView : public View {
 public:
  engine::Handle<Zarn::MenuButton> retryButton;
  engine::Handle<Zarn::MenuButton> quitButton;

 protected:
  void OnSetVisible(bool visible) override;
  void Update() override;
};
