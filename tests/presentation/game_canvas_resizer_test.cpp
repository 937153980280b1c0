/*
 * Checks how the canvas scaler is configured for a given screen size: clearly wider than 2:1
 * blends width and height by the given weight, narrower expands.
 */
#include "presentation/game_canvas_resizer.h"

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/game_object.h"

namespace {

TEST(GameCanvasResizer, ScreensTwiceAsWideAsTallBlendWidthAndHeight) {
  engine::Engine engine;
  auto& scaler = engine::CreateGameObject("canvas").AddComponent<engine::CanvasScaler>();
  using Mode = engine::CanvasScaler::ScreenMatchMode;
  struct Case {
    int width, height;
    Mode mode;
  };
  // 2340 / 1080 is about 2.17 and blends; 2159 is one pixel short of double and expands.
  for (const Case& c : {Case{2400, 1080, Mode::MatchWidthOrHeight}, Case{2340, 1080, Mode::MatchWidthOrHeight},
                        Case{1920, 1080, Mode::Expand}, Case{2159, 1080, Mode::Expand}}) {
    // Shrink is never expected, so Configure must have written the mode.
    scaler.SetScreenMatchMode(Mode::Shrink);
    scaler.SetMatchWidthOrHeight(0);
    GameCanvasResizer::Configure(scaler, c.width, c.height, 0.7f);
    EXPECT_EQ(scaler.screenMatchMode(), c.mode) << c.width << "x" << c.height;
    if (c.mode == Mode::MatchWidthOrHeight) {
      EXPECT_FLOAT_EQ(scaler.matchWidthOrHeight(), 0.7f);
    }
  }
}

}  // namespace
