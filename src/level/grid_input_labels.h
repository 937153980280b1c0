#pragma once
// The controls of the grid, written under it for the device in use (keyboard and mouse, or a
// pad); hidden while the level is paused.
#include "engine/object.h"
#include "engine/ui/text.h"
#include "presentation/view.h"

class GridInputLabels : public View {
 public:
  engine::Handle<engine::UIText> label;

  void Refresh();

 protected:
  void Update() override;

 private:
  int _shownMode = -1;  // 0 keyboard and mouse, 1 pad
};
