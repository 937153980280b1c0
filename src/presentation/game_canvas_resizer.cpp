/*
 * Picks the canvas scaling mode from the screen's proportions, once, when the component starts.
 */
#include "presentation/game_canvas_resizer.h"

#include "engine/game_object.h"
#include "engine/screen.h"

void GameCanvasResizer::Configure(engine::CanvasScaler& scaler, int screenWidth, int screenHeight,
                                  float largePhoneFactor) {
  // Integer division drops the fraction: 1920 x 1080 gives 1 and expands, 2400 x 1080 gives 2 and
  // blends. A height of 0 counts as 0 and expands.
  int ratio = screenHeight > 0 ? screenWidth / screenHeight : 0;
  if (ratio < 2) {
    scaler.SetScreenMatchMode(engine::CanvasScaler::ScreenMatchMode::Expand);
  } else {
    scaler.SetScreenMatchMode(engine::CanvasScaler::ScreenMatchMode::MatchWidthOrHeight);
    scaler.SetMatchWidthOrHeight(largePhoneFactor);
  }
}

void GameCanvasResizer::Start() {
  if (engine::CanvasScaler* scaler = GetComponent<engine::CanvasScaler>()) {
    Configure(*scaler, engine::Screen::width(), engine::Screen::height(), largePhoneWidthHeightFactor);
  }
}
