#include <gtest/gtest.h>

#include "engine/render/renderer.h"

namespace {

TEST(RenderLetterboxTest, PictureKeepsItsShapeCentredInAnyWindow) {
  struct Case {
    int w, h;
    float x, y, width, height;
  };
  const Case cases[] = {
      {1920, 1080, 0, 0, 1920, 1080},    // same shape
      {1280, 720, 0, 0, 1280, 720},      // smaller, same shape
      {2560, 1080, 320, 0, 1920, 1080},  // wider: bars left and right
      {1000, 1000, 0, 218, 1000, 563},   // square: bars above and below
      {800, 1280, 0, 415, 800, 450},     // portrait
      {1921, 1080, 0, 0, 1920, 1080},    // one pixel off: an odd bar stays on the right
  };
  for (const Case& c : cases) {
    engine::LetterboxRect r = engine::ComputeLetterbox(c.w, c.h, 1920, 1080);
    EXPECT_FLOAT_EQ(r.x, c.x) << c.w << "x" << c.h;
    EXPECT_FLOAT_EQ(r.y, c.y) << c.w << "x" << c.h;
    EXPECT_FLOAT_EQ(r.width, c.width) << c.w << "x" << c.h;
    EXPECT_FLOAT_EQ(r.height, c.height) << c.w << "x" << c.h;
  }
  engine::LetterboxRect none = engine::ComputeLetterbox(0, 600, 1920, 1080);
  EXPECT_EQ(none.width, 0);
}

}  // namespace
