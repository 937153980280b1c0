#pragma once
// Chooses how the UI canvas on the same object scales: screens at least twice as wide as tall
// blend between matching width and height, others fit the reference inside the screen.
#include "engine/component.h"
#include "engine/ui/canvas.h"

class GameCanvasResizer : public engine::Component {
 public:
  float largePhoneWidthHeightFactor = 0.7f;

  // The scaler settings for a screen of that size.
  static void Configure(engine::CanvasScaler& scaler, int screenWidth, int screenHeight, float largePhoneFactor);

 protected:
  void Start() override;
};
