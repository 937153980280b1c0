#pragma once
// The credits screen of the title: who made the game and the free software it stands on. Its back
// button (or cancel) closes it and hands the selection back to the title menu.
#include "engine/object.h"
#include "engine/ui/button.h"
#include "presentation/view.h"

class CreditsView : public View {
 public:
  engine::Handle<engine::Button> backButton;

  void Close();
  void OnSetVisible(bool visible) override;

 protected:
  void Start() override;
  void Update() override;
};
