#pragma once
// The controls of the grid, written under it for the device in use (keyboard and mouse, or a
// pad), and the controls of aiming while Fire or Thunder waits for its cell; hidden while the
// level is paused.
#include "engine/object.h"
#include "engine/ui/text.h"
#include "presentation/view.h"

class GridInputLabels : public View {
 public:
  engine::Handle<engine::UIText> label;

  void Refresh();
  void SetAiming(bool aiming);
  bool isAiming() const { return _aiming; }

 protected:
  void Update() override;

 private:
  int _shownMode = -1;  // 0 keyboard and mouse, 1 pad; + 2 while aiming
  bool _aiming = false;
};
