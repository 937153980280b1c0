/*
 * Checks how a two-channel cross-fader and a fade view change over time. The fader is stepped by
 * hand through its update, while the view is driven by engine frames of a fixed length. The view
 * counts frames as well as alpha: a show is finished only after several fully covered late
 * updates, so the tests look at every frame and not just at the end state.
 */
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/time.h"
#include "engine/ui/image.h"
#include "foundation/cross_fader.h"
#include "toolkit/fade_view.h"

namespace {

using Zarn::CrossFader;

// The mix moves by elapsed time over duration, so 0.25 s of a 0.5 s fade gives half.
TEST(CrossFaderTest, SweepsClampsAndKeepsFading) {
  CrossFader fader;
  EXPECT_TRUE(fader.IsFullChannel1());
  fader.FadeToChannel2(0.5f);
  fader.Update(0.25f);
  EXPECT_FLOAT_EQ(fader.Channel2(), 0.5f);
  EXPECT_FLOAT_EQ(fader.Channel1(), 0.5f);
  fader.Update(1);
  EXPECT_EQ(fader.Channel2(), 1.0f);
  EXPECT_TRUE(fader.IsFullChannel2());
  EXPECT_TRUE(fader.IsFading()) << "reaching an end does not stop the fade";

  // A duration of 0 jumps to the end inside the call, with no Update needed, and leaves no fade
  // running.
  fader.FadeToChannel1(0);
  EXPECT_EQ(fader.mix(), 0.0f);
  EXPECT_FALSE(fader.IsFading());
  fader.FadeToChannel2(0);
  EXPECT_EQ(fader.mix(), 1.0f);
  EXPECT_FALSE(fader.IsFading());

  // Half a sweep after 0.00005 s means the duration was raised to 0.0001 s; with the requested one
  // the mix would already be 0.
  fader.FadeToChannel1(0.000001f);  // shorter than the shortest sweep
  fader.Update(0.00005f);
  EXPECT_NEAR(fader.mix(), 0.5f, 1e-4f);
}

class FadeViewTest : public ::testing::Test {
 protected:
  FadeViewTest() {
    engine::GameObject& root = engine::CreateGameObject("Fade");
    canvas = &root.CreateChild("Canvas");
    canvas->SetActive(false);
    image = &canvas->CreateChild("Image").AddComponent<engine::UIImage>();
    image->SetColor(engine::Color(0.1f, 0.2f, 0.3f, 0));
    // The view sits on the root, not on the canvas it switches off, so it can still update while
    // the canvas is inactive.
    fade = &root.AddComponent<Zarn::FadeView>();
    fade->canvas = canvas;
    fade->image = image;
    fade->fadeDuration = 0.5f;
    engine::Time::SetTimeScale(0);  // the fade runs on real time
    Tick();
  }
  // 0.125 s of the 0.5 s fade changes alpha by 0.25; these values are exact in binary, so the
  // tests can compare floats with EXPECT_EQ.
  void Tick() { engine.Tick(0.125f); }

  engine::Engine engine;
  engine::GameObject* canvas = nullptr;
  engine::UIImage* image = nullptr;
  Zarn::FadeView* fade = nullptr;
};

TEST_F(FadeViewTest, CoversHoldsThenUncoversFrameByFrame) {
  EXPECT_EQ(View::binder.Find<Zarn::FadeView>(), fade);
  EXPECT_FALSE(canvas->activeSelf());

  fade->Show();
  for (float alpha : {0.25f, 0.5f, 0.75f, 1.0f}) {
    Tick();
    EXPECT_TRUE(canvas->activeSelf());
    EXPECT_EQ(image->color(), engine::Color(0.1f, 0.2f, 0.3f, alpha));
    EXPECT_FALSE(fade->FinishedShow());
  }
  Tick();  // second late update fully covered
  EXPECT_FALSE(fade->FinishedShow());
  Tick();  // third
  EXPECT_TRUE(fade->FinishedShow());

  // Six frames in all: two still covered, three partly clear, and the last reaches 0.
  fade->Hide();
  for (int i = 0; i < 2; ++i) {
    Tick();
    EXPECT_EQ(image->color().a, 1.0f) << "still covered " << i + 1 << " late updates after Hide";
    EXPECT_FALSE(fade->FinishedHide());
  }
  for (float alpha : {0.75f, 0.5f, 0.25f}) {
    Tick();
    EXPECT_EQ(image->color().a, alpha);
    EXPECT_TRUE(canvas->activeSelf());
    EXPECT_FALSE(fade->FinishedHide());
  }
  Tick();
  EXPECT_TRUE(fade->FinishedHide());
  EXPECT_FALSE(canvas->activeSelf()) << "deactivated in the late update that cleared it";
}

// A full show takes six frames: the fourth is the first one fully covered, and the sixth is the
// third. Seven therefore leave it finished.
TEST_F(FadeViewTest, ShowRestartsTheCoveredCount) {
  fade->Show();
  for (int i = 0; i < 7; ++i) Tick();
  ASSERT_TRUE(fade->FinishedShow());
  fade->Show();  // already covered: the count starts again
  EXPECT_FALSE(fade->FinishedShow());
  Tick();
  Tick();
  EXPECT_FALSE(fade->FinishedShow());
  Tick();
  EXPECT_TRUE(fade->FinishedShow());
}

}  // namespace
