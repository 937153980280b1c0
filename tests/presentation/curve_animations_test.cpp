// Curves and the one-shot animations they drive, stepped by hand without the engine's frame.
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/ui/image.h"
#include "presentation/anim_alpha.h"
#include "presentation/anim_base.h"
#include "presentation/anim_curve.h"
#include "presentation/anim_scale.h"
#include "presentation/anim_shake.h"
#include "presentation/anim_ui_blink.h"
#include "presentation/fx_template.h"

namespace {

using Json = nlohmann::ordered_json;

// Counts only warnings whose text contains the fragment, so lines of other levels do not disturb
// the totals.
int Warnings(const engine::LogCapture& log, std::string_view fragment) {
  int n = 0;
  for (const auto& line : log.lines()) {
    n += line.level == engine::LogLevel::Warning && line.text.find(fragment) != std::string::npos ? 1 : 0;
  }
  return n;
}

// Between keys without tangents the value is interpolated: 0.75 lies halfway from 1 to 0.2, which
// gives 0.6. Times before the first key or after the last hold that key's value.
TEST(AnimCurveTest, KeysAreHitExactlyAndJoinedByTheirTangents) {
  // Without tangents: straight segments.
  AnimCurve lines = AnimCurve::FromJson(Json::parse(R"({"keys": [[0, 0], [0.5, 1], [1, 0.2]]})"), "test");
  struct Case {
    float t, value;
  };
  for (const Case& c :
       {Case{-1, 0}, Case{0, 0}, Case{0.25f, 0.5f}, Case{0.5f, 1}, Case{0.75f, 0.6f}, Case{1, 0.2f}, Case{2, 0.2f}}) {
    EXPECT_NEAR(lines.Evaluate(c.t), c.value, 1e-5f) << c.t;
  }
  // With tangents: a Hermite segment; flat tangents give the smooth step between the keys.
  AnimCurve smooth = AnimCurve::FromJson(Json::parse(R"({"keys": [[0, 0, 0, 0], [1, 1, 0, 0]]})"), "test");
  // Flat tangents reduce the segment to 3t² - 2t³; at 0.25 that is 0.1875 - 0.03125 = 0.15625,
  // where a straight line would give 0.25.
  EXPECT_NEAR(smooth.Evaluate(0.25f), 0.15625f, 1e-5f);
  EXPECT_NEAR(smooth.Evaluate(0.5f), 0.5f, 1e-5f);
  // Tangents 0 and 2 over [0, 1] draw t².
  AnimCurve square = AnimCurve::FromKeys({{0, 0, 0, 0}, {1, 1, 2, 0}});
  // The third number of a key is the tangent arriving at it and the fourth the one leaving. An
  // arriving slope of 2 adds 2(t³ - t²) to 3t² - 2t³, which leaves t².
  for (float t : {0.1f, 0.3f, 0.7f, 0.9f}) EXPECT_NEAR(square.Evaluate(t), t * t, 1e-5f) << t;
}

TEST(AnimCurveTest, NamedEasingsAndBadRecords) {
  struct Case {
    const char* name;
    float t, value;
  };
  // The easings mirror each other: easeIn at 0.5 gives 0.5² = 0.25 and easeOut gives 1 - 0.5² =
  // 0.75. Bounce rises to 1 at the middle and returns to 0, so it suits effects that must end
  // where they began.
  for (const Case& c : {Case{"linear", 0.3f, 0.3f}, Case{"easeIn", 0.5f, 0.25f}, Case{"easeOut", 0.5f, 0.75f},
                        Case{"easeInOut", 0.5f, 0.5f}, Case{"constant", 0.2f, 1}, Case{"bounce", 0.5f, 1},
                        Case{"bounce", 1, 0}, Case{"pulse", 0.25f, 0.5f}, Case{"easeOutBack", 1, 1}}) {
    EXPECT_NEAR(AnimCurve::FromJson(Json(c.name), "test").Evaluate(c.t), c.value, 1e-5f) << c.name << " " << c.t;
  }
  EXPECT_GT(AnimCurve::Named(AnimCurve::Ease::EaseOutBack).Evaluate(0.7f), 1) << "it overshoots";

  engine::LogCapture log;
  // In turn: an unknown name, no keys, times that go backwards, a key of three numbers where two
  // or four are accepted, and a value that is neither a name nor an object. All fall back to a
  // linear curve, with five warnings in total.
  for (const char* bad :
       {R"("wobble")", R"({"keys": []})", R"({"keys": [[0.5, 1], [0.2, 0]]})", R"({"keys": [[0, 1, 2]]})", R"(3)"}) {
    const AnimCurve c = AnimCurve::FromJson(Json::parse(bad), "Fx/FxTemplates templates[0] alpha");
    EXPECT_NEAR(c.Evaluate(0.3f), 0.3f, 1e-6f) << bad << ": a linear curve";
  }
  EXPECT_EQ(Warnings(log, "Fx/FxTemplates templates[0] alpha"), 5);
}

// Counts the curve values it is handed.
class Probe : public AnimBase {
 public:
  // The values in call order, so a test sees both what was applied and how often.
  std::vector<float> applied;
  // Raised by the callback that the test installs, not by Probe itself.
  int finished = 0;
  bool playingInCallback = false;

 protected:
  void Apply(float k) override { applied.push_back(k); }
};

// The engine is declared first because the object is created while the members are being
// constructed.
class AnimTest : public ::testing::Test {
 protected:
  engine::Engine _engine;
  engine::GameObject& _object = engine::CreateGameObject("Anim");
};

TEST_F(AnimTest, APlayEndsOnceAtItsDurationWithTheCurvesLastValue) {
  auto& probe = _object.AddComponent<Probe>();
  // The false argument selects straight segments despite the zero tangents: a quarter of the way
  // gives 2.5, where the smooth curve would give 1.5625.
  probe.animCurve = AnimCurve::FromKeys({{0, 0, 0, 0}, {1, 10, 0, 0}}, false);
  probe.duration = 1;
  probe.onFinished = [&probe](AnimBase& a) {
    ++probe.finished;
    probe.playingInCallback = a.IsPlaying();
  };
  probe.Play();
  probe.Step(0.25f);
  probe.Step(0.5f);
  // Time would reach 1.25 but is held at the duration of 1, so the last value applied is exactly
  // 10 however large the step.
  probe.Step(0.5f);
  probe.Step(0.5f);  // over: nothing more
  EXPECT_EQ(probe.applied, (std::vector<float>{2.5f, 7.5f, 10}));
  EXPECT_EQ(probe.finished, 1);
  EXPECT_TRUE(probe.playingInCallback) << "the callback sees the play still running";
  EXPECT_FALSE(probe.IsPlaying());
  EXPECT_FLOAT_EQ(probe.Time(), 1);

  // Duration 0 ends in the first step, at the curve's end.
  probe.applied.clear();
  // With no duration there is no fraction of progress to compute, so the first step must go
  // straight to the end value.
  probe.duration = 0;
  probe.Play();
  probe.Step(0.016f);
  EXPECT_EQ(probe.applied, std::vector<float>{10});
  EXPECT_EQ(probe.finished, 2);

  // A callback that plays again keeps the new play going.
  probe.duration = 0.1f;
  // Play called from inside the callback must survive the end-of-play handling; clearing the
  // playing state after the callback without regard to it would stop the new play.
  probe.onFinished = [](AnimBase& a) {
    if (a.Time() > 0) a.Play();
  };
  probe.Play();
  probe.Step(0.2f);
  EXPECT_TRUE(probe.IsPlaying());
}

// The three animations share one object, each stepped on its own, to show which property each one
// writes.
TEST_F(AnimTest, ScaleAlphaAndShakeApplyTheirCurves) {
  _object.transform().SetIsRect(true);
  auto& image = _object.AddComponent<engine::UIImage>();
  auto& scale = _object.AddComponent<AnimScale>();
  scale.amplitude = 0.5f;
  scale.animCurve = AnimCurve::Named(AnimCurve::Ease::Bounce);
  scale.duration = 1;
  scale.Play();
  // Half of the duration puts the bounce at its peak of 1, so the scale is 1 + 0.5 * 1 = 1.5.
  scale.Step(0.5f);
  EXPECT_NEAR(_object.transform().localScale().x, 1.5f, 1e-5f);
  scale.Step(0.5f);
  EXPECT_NEAR(_object.transform().localScale().x, 1, 1e-5f) << "back to its size";

  auto& alpha = _object.AddComponent<AnimAlpha>();
  alpha.animCurve = AnimCurve::FromKeys({{0, 1, 0, 0}, {1, 0, 0, 0}}, false);
  alpha.Play();
  // No duration is set, so the default of 1 s applies: the line from 1 to 0 has reached 0.25.
  alpha.Step(0.75f);
  EXPECT_NEAR(image.color().a, 0.25f, 1e-5f);
  EXPECT_FLOAT_EQ(image.color().r, 1) << "colour unchanged";

  // Set before Play, since this is the resting position that the shake swings around and returns
  // to.
  _object.transform().SetAnchoredPosition({100, 50});
  auto& shake = _object.AddComponent<AnimShake>();
  shake.amplitude = 10;
  shake.frequency = 4;
  shake.duration = 0.5f;
  shake.animCurve = AnimCurve::Named(AnimCurve::Ease::Constant);
  shake.Play();
  // Four swings a second for 1/16 s is a quarter of a swing, where the offset is the full
  // amplitude: 100 + 10 = 110. Only x moves.
  shake.Step(1.0f / 16);  // a quarter swing
  EXPECT_FLOAT_EQ(_object.transform().anchoredPosition().x, 110);
  EXPECT_FLOAT_EQ(_object.transform().anchoredPosition().y, 50);
  shake.Step(1);
  EXPECT_FLOAT_EQ(_object.transform().anchoredPosition().x, 100) << "it ends where it stood";
}

// The blink sits on the parent and switches the image of a child.
TEST_F(AnimTest, ABlinkShowsTheFirstPartOfEachPeriodAndStopLeavesItShown) {
  engine::GameObject& child = _object.CreateChild("Child");
  auto& image = child.AddComponent<engine::UIImage>();
  auto& blink = _object.AddComponent<AnimUIBlink>();
  blink.period = 1;
  blink.visibleRatio = 0.5f;
  blink.Play();
  std::vector<bool> shown;
  for (int i = 0; i < 8; ++i) {
    blink.Step(0.25f);
    shown.push_back(image.enabled());
  }
  // The boundaries belong to the part that is ending: after 0.5 s the image is still shown, and
  // after 1 s it is still hidden.
  EXPECT_EQ(shown, (std::vector<bool>{true, true, false, false, true, true, false, false}));
  // The loop ended in a hidden part, so Stop has to switch the image on again.
  blink.Stop();
  EXPECT_TRUE(image.enabled());
}

// An unknown id drops the whole entry, while a bad field only falls back to its default. Heal
// therefore stays with size 100 and lifetime 0.5, costs two warnings, and keeps its valid easeOut
// curve.
TEST(FxTemplatesTest, UnknownEffectsAndBadFieldsAreNamedAndSkippedOrDefaulted) {
  engine::LogCapture log;
  const FxTemplates record = FxTemplates::FromRecord(Json::parse(R"({"templates": [
      {"id": "Sparks", "frames": [], "size": 10, "lifetime": 1},
      {"id": "Heal", "frames": ["Sprites/Fx/heal_0"], "size": -4, "lifetime": 0, "alpha": "easeOut"}]})"),
                                                     "Fx/FxTemplates");
  ASSERT_EQ(record.all().size(), 1u);
  const FxTemplate* heal = record.Find(FxID::Heal);
  ASSERT_NE(heal, nullptr);
  EXPECT_FLOAT_EQ(heal->size, 100);
  EXPECT_FLOAT_EQ(heal->lifetime, 0.5f);
  EXPECT_NEAR(heal->alpha.Evaluate(0.5f), 0.75f, 1e-5f);
  // An effect without an entry yields null, so callers must check the result of Find.
  EXPECT_EQ(record.Find(FxID::Coin), nullptr);
  EXPECT_EQ(Warnings(log, "Fx/FxTemplates templates[0]: unknown effect \"Sparks\""), 1);
  EXPECT_EQ(Warnings(log, "Fx/FxTemplates templates[1]"), 2);
}

}  // namespace
