#pragma once
// The ending screen.
#include "presentation/view.h"

// Sends EndingFinishedEvent in every frame in which a touch begins or confirm is pressed.
class EndingView : public View {
 protected:
  void Update() override;
};
