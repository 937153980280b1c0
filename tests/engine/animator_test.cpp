/*
 * Drives animators by hand with exact time steps and checks state, pose and fired events after
 * each one. The fixture builds one object with three small states whose keys are easy to work out,
 * and a component on the same object logs the events in order. Most tests call Advance directly;
 * one goes through the engine's tick to cover time scaling. The last tests need no animated
 * object: they cover key evaluation in a clip and the reading or refusal of controllers written as
 * JSON.
 */
#include "engine/animation/animator.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/redraw.h"
#include "engine/render/sprite_renderer.h"
#include "engine/time.h"
#include "engine/ui/image.h"

namespace {

using engine::AnimationClip;
using engine::AnimationEvent;
using engine::Animator;
using engine::AnimatorController;
using engine::Color;
using engine::GameObject;
using engine::SpritePtr;
using engine::Vec3;

// Each call creates a sprite of its own, so tests can tell which frame is shown by comparing
// pointers.
SpritePtr MakeSprite(const char* name) { return engine::Sprite::Create(engine::Image(2, 2), {}, name); }

// Records every event with the state time it fired at; can react to one event by name.
class EventLog : public engine::Component, public engine::IAnimationEventReceiver {
 public:
  struct Entry {
    std::string name;
    float stateTime;
    float parameter;
  };
  std::vector<Entry> entries;
  std::function<void(const AnimationEvent&)> react;

  void OnAnimationEvent(const AnimationEvent& e) override {
    // Recorded before `react` runs, because a reaction may switch the state or destroy the object
    // that owns this log; nothing here touches members afterwards.
    entries.push_back({e.functionName, GetComponent<Animator>()->stateTime(), e.floatParameter});
    if (react) react(e);
  }
  std::vector<std::string> names() const {
    std::vector<std::string> out;
    for (const Entry& e : entries) out.push_back(e.name);
    return out;
  }
};

using Names = std::vector<std::string>;

class AnimatorTest : public ::testing::Test {
 protected:
  AnimatorTest() {
    // idle: loops over 1 s, bobbing up and back, with an event at the start and the middle.
    auto idle = std::make_shared<AnimationClip>("idle", true);
    idle->Position("", {{0, {0, 0, 0}}, {0.5f, {0, 1, 0}}, {1, {0, 0, 0}}})
        .Event(0, "IdleStart")
        .Event(0.5f, "IdleTop");
    // hit: once, 0.5 s, flashes red and then back to white, followed by idle.
    auto hit = std::make_shared<AnimationClip>("hit", false);
    hit->Tint("", {{0, {1, 0, 0, 1}}, {0.5f, {1, 1, 1, 1}}}).Event(0.25f, "HitContact", 7).Event(0.5f, "HitEnd");
    // die: once, 1 s, fades out and stays.
    auto die = std::make_shared<AnimationClip>("die", false);
    die->Alpha("", {{0, 1}, {1, 0}});
    // No default is named, and the tests rely on idle, the first state added, being it. Only hit
    // has a next state; die has none and therefore holds its last pose.
    controller->AddState("idle", idle).AddState("hit", hit, 1, "idle").AddState("die", die);

    object.AddComponent<engine::SpriteRenderer>();
    log = &object.AddComponent<EventLog>();
    animator = &object.AddComponent<Animator>();
    animator->SetController(controller);
  }

  engine::SpriteRenderer& renderer() { return *object.GetComponent<engine::SpriteRenderer>(); }

  // Declared before `object` so that the engine exists when the object is created; members are
  // initialised in this order, ahead of the constructor's body.
  engine::Engine _engine;
  std::shared_ptr<AnimatorController> controller = std::make_shared<AnimatorController>();
  GameObject& object = engine::CreateGameObject("monster");
  EventLog* log = nullptr;
  Animator* animator = nullptr;
};

TEST_F(AnimatorTest, StartsInTheDefaultStateAndFiresItsFirstEventInTheFirstUpdate) {
  EXPECT_EQ(animator->currentStateName(), "idle");
  EXPECT_TRUE(log->entries.empty());
  // Setting the controller fired nothing; the event at time 0 waits for this first step. The bob
  // is linear from 0 to 1 over 0.5 s, so 0.125 s gives a height of 0.25.
  animator->Advance(0.125f);
  EXPECT_EQ(log->names(), (Names{"IdleStart"}));
  EXPECT_FLOAT_EQ(object.transform().localPosition().y, 0.25f);
}

TEST_F(AnimatorTest, EventsFireOncePerPassInTimeOrderEvenWhenOneFrameSpansSeveralCycles) {
  animator->Advance(0.5f);  // start and the top: 0 and 0.5 are both reached
  EXPECT_EQ(log->names(), (Names{"IdleStart", "IdleTop"}));
  log->entries.clear();
  animator->Advance(0.25f);
  EXPECT_TRUE(log->entries.empty());
  // Passes 1.0, 1.5, 2.0 and 2.5, hence start, top, start, top. The pose is that of 0.75 within
  // the cycle, halfway down from the top at 0.5.
  animator->Advance(2.0f);  // 0.75 → 2.75: two new cycles
  EXPECT_EQ(log->names(), (Names{"IdleStart", "IdleTop", "IdleStart", "IdleTop"}));
  // For a looping state the whole cycles stay in the number; it does not wrap back to 0.75.
  EXPECT_FLOAT_EQ(animator->normalizedTime(), 2.75f);
  EXPECT_FLOAT_EQ(object.transform().localPosition().y, 0.5f);
}

TEST_F(AnimatorTest, PlaySwitchesAtOnceAndAOnceStateGoesOnWithItsNextState) {
  animator->Advance(0.25f);
  log->entries.clear();
  ASSERT_TRUE(animator->Play("hit"));
  EXPECT_TRUE(animator->IsInState("hit"));
  EXPECT_EQ(renderer().color(), (Color{1, 0, 0, 1}));  // the pose at 0 shows at once

  animator->Advance(0.25f);
  ASSERT_EQ(log->names(), (Names{"HitContact"}));
  EXPECT_FLOAT_EQ(log->entries[0].parameter, 7);
  // 0.25 + 0.375 = 0.625 against a length of 0.5. The end event, idle's start event and idle's
  // first 0.125 s all fall into this one step.
  animator->Advance(0.375f);  // 0.125 past the end: idle takes the rest of the frame
  EXPECT_EQ(log->names(), (Names{"HitContact", "HitEnd", "IdleStart"}));
  EXPECT_TRUE(animator->IsInState("idle"));
  EXPECT_FLOAT_EQ(animator->stateTime(), 0.125f);
  // White is hit's last key. Idle has no tint track, so the end pose must have been applied before
  // the switch or some red would remain.
  EXPECT_EQ(renderer().color(), Color::White());
}

TEST_F(AnimatorTest, PlayAfterCurrentWaitsForTheEndOfTheCurrentCycle) {
  animator->Advance(0.25f);
  ASSERT_TRUE(animator->PlayAfterCurrent("die"));
  EXPECT_TRUE(animator->IsInState("idle"));
  EXPECT_EQ(animator->queuedStateName(), "die");
  // Reaches 0.75, still inside the cycle, so the queued state keeps waiting.
  animator->Advance(0.5f);
  EXPECT_TRUE(animator->IsInState("idle"));
  // 0.75 + 0.5 = 1.25: the cycle ends at 1.0 and die gets the other 0.25 s, which takes its alpha
  // from 1 to 0.75.
  animator->Advance(0.5f);  // the cycle ends at 1.0; die has run 0.25 s
  EXPECT_TRUE(animator->IsInState("die"));
  EXPECT_FLOAT_EQ(renderer().color().a, 0.75f);
  EXPECT_FALSE(animator->isCurrentStateFinished());

  animator->Advance(5);  // a state that does not loop and has no next holds its end
  EXPECT_TRUE(animator->IsInState("die"));
  EXPECT_TRUE(animator->isCurrentStateFinished());
  // Without a loop the time stops at the end, so five more seconds still give 1.
  EXPECT_FLOAT_EQ(animator->normalizedTime(), 1);
  EXPECT_FLOAT_EQ(renderer().color().a, 0);

  animator->PlayAfterCurrent("idle");  // nothing left to wait for
  EXPECT_TRUE(animator->IsInState("idle"));
}

TEST_F(AnimatorTest, SpeedZeroFreezesPoseTimeAndEventsAndSpeedScalesTime) {
  animator->Play("hit");
  animator->SetSpeed(0);
  // Read after Play and SetSpeed, so that any redraw they ask for is not blamed on the frozen
  // steps.
  const uint64_t version = engine::Redraw::version();
  for (int i = 0; i < 10; ++i) animator->Advance(0.25f);
  EXPECT_TRUE(log->entries.empty());
  EXPECT_EQ(animator->stateTime(), 0);
  EXPECT_EQ(engine::Redraw::version(), version);  // a frozen pose costs no redraw

  animator->SetSpeed(2);
  // Doubled to 0.25 s of state time, exactly where HitContact sits.
  animator->Advance(0.125f);
  EXPECT_EQ(log->names(), (Names{"HitContact"}));
}

TEST_F(AnimatorTest, FramesRunOnTheEngineFrameTimeScaledByDefault) {
  _engine.Tick(0.25f);
  EXPECT_FLOAT_EQ(animator->stateTime(), 0.25f);
  engine::Time::SetTimeScale(0);
  _engine.Tick(0.25f);
  EXPECT_FLOAT_EQ(animator->stateTime(), 0.25f);
  // The time scale is still 0 here, so the step to 0.5 can only come from unscaled time.
  animator->SetUpdatesUnscaled(true);
  _engine.Tick(0.25f);
  EXPECT_FLOAT_EQ(animator->stateTime(), 0.5f);
  // The scale is set through a static call and is not part of the fixture, so it is put back for
  // later tests. The checks above use EXPECT, which lets the test reach this line even when one
  // fails.
  engine::Time::SetTimeScale(1);
}

TEST_F(AnimatorTest, RestartAtANormalisedTimeSkipsTheEventsBefore) {
  animator->RestartCurrentAt(0.75f);
  EXPECT_FLOAT_EQ(animator->stateTime(), 0.75f);
  EXPECT_FLOAT_EQ(object.transform().localPosition().y, 0.5f);
  // From 0.75 to 1.25 only the wrap at 1.0 has an event; IdleTop at 0.5 was jumped over and is not
  // made up for.
  animator->Advance(0.5f);  // through the wrap
  EXPECT_EQ(log->names(), (Names{"IdleStart"}));
}

TEST_F(AnimatorTest, UnknownStatesAreRefusedWithAWarning) {
  // Catches the log so the warning can be checked; a refused call must also leave the current
  // state running.
  engine::LogCapture capture;
  EXPECT_FALSE(animator->Play("jump"));
  EXPECT_FALSE(animator->PlayAfterCurrent("jump"));
  EXPECT_TRUE(animator->IsInState("idle"));
  EXPECT_TRUE(capture.Contains("has no state \"jump\""));
}

TEST_F(AnimatorTest, StateIdsAreHashesOfTheirNames) {
  // Play and IsInState accept either a name or its hash, and both forms must lead to the same
  // state.
  EXPECT_TRUE(animator->Play(Animator::StringToHash("hit")));
  EXPECT_TRUE(animator->IsInState(Animator::StringToHash("hit")));
  EXPECT_NE(Animator::StringToHash("boy_walk"), Animator::StringToHash("girl_walk"));
}

TEST_F(AnimatorTest, AHandlerThatSwitchesStateStopsTheOldStatesEvents) {
  log->react = [this](const AnimationEvent& e) {
    if (e.functionName == "IdleStart") animator->Play("die");
  };
  animator->Advance(0.75f);  // would reach IdleTop, but the switch comes first
  EXPECT_EQ(log->names(), (Names{"IdleStart"}));
  EXPECT_TRUE(animator->IsInState("die"));
  // A switch made by a handler drops the rest of the step, so die starts at 0. This differs from a
  // state that runs out, whose leftover time goes to the next one.
  EXPECT_EQ(animator->stateTime(), 0);
}

TEST_F(AnimatorTest, AHandlerThatDestroysTheObjectEndsTheUpdateSafely) {
  engine::Handle<GameObject> handle(&object);
  // From here on `object`, `log` and `animator` dangle, so the test may look only at the handle,
  // which turns false once its object is gone.
  log->react = [this](const AnimationEvent&) { engine::DestroyImmediate(&object); };
  animator->Advance(0.75f);
  EXPECT_FALSE(handle);
}

TEST_F(AnimatorTest, DrivesSpritesOfUiImagesAndActivationOfChildren) {
  SpritePtr a = MakeSprite("a"), b = MakeSprite("b"), c = MakeSprite("c");
  auto walk = std::make_shared<AnimationClip>("walk", true);
  // Paths are relative to the animator's object, and an empty one means that object itself. At 4
  // frames a second a shows from 0, b from 0.25 and c from 0.5.
  walk->SpriteSequence("body", {a, b, c}, 4).Active("body/shadow", {{0, false}, {0.5f, true}});
  auto walker = std::make_shared<AnimatorController>();
  walker->AddState("walk", walk);

  GameObject& root = engine::CreateGameObject("hero");
  GameObject& body = root.CreateChild("body");
  auto& image = body.AddComponent<engine::UIImage>();
  GameObject& shadow = body.CreateChild("shadow");
  auto& heroAnimator = root.AddComponent<Animator>();
  heroAnimator.SetController(walker);

  // The pose at time 0 is applied as soon as the controller is set, before any Advance.
  EXPECT_EQ(image.sprite(), a);
  EXPECT_FALSE(shadow.activeSelf());
  heroAnimator.Advance(0.5f);
  EXPECT_EQ(image.sprite(), c);
  EXPECT_TRUE(shadow.activeSelf());
  EXPECT_FLOAT_EQ(walk->length(), 0.75f);  // the last frame is shown for a full frame
  // 0.5 + 0.25 = 0.75 is the clip's full length, so the loop is back at its first frame and the
  // shadow's first key.
  heroAnimator.Advance(0.25f);
  EXPECT_EQ(image.sprite(), a);
  EXPECT_FALSE(shadow.activeSelf());
}

TEST(AnimationClipTest, KeysHoldBeforeTheFirstAndAfterTheLast) {
  AnimationClip clip;
  clip.Scale("", {{1, {2, 2, 2}}, {0.5f, {1, 1, 1}}});  // given out of order
  const engine::AnimationTrack& track = clip.tracks()[0];
  EXPECT_EQ(track.EvaluateVector(0), (Vec3{1, 1, 1}));
  // Halfway between the keys at 0.5 and 1, so halfway between scale 1 and 2. This holds only if
  // the keys were sorted by time.
  EXPECT_EQ(track.EvaluateVector(0.75f), (Vec3{1.5f, 1.5f, 1.5f}));
  EXPECT_EQ(track.EvaluateVector(9), (Vec3{2, 2, 2}));
  EXPECT_FLOAT_EQ(clip.length(), 1);
}

TEST(AnimatorControllerJsonTest, ReadsStatesClipsFramesTracksAndEvents) {
  engine::LogCapture capture;  // the sprites named here do not exist
  // In each key the time comes first and the value follows. A colour may be a hex string or
  // numbers, and a position may leave out its z.
  auto record = nlohmann::ordered_json::parse(R"({
    "default": "idle",
    "states": [
      {"name": "hit", "loop": false, "next": "idle", "speed": 2,
       "tracks": [{"property": "color", "keys": [[0, "#ff0000"], [0.25, 1, 1, 1, 1]]}],
       "events": [{"time": 0.1, "function": "Contact", "float": 0.5, "int": 3, "string": "x"}]},
      {"name": "idle", "frames": {"fps": 8, "sprites": ["Sprites/none_0", "Sprites/none_1"]},
       "tracks": [{"path": "shadow", "property": "active", "keys": [[0, true]]},
                  {"property": "position", "keys": [[0, 0, 0], [0.25, 0, 0.1, 2]]}]}
    ]})");
  auto controller = AnimatorController::FromJson(record, "slime.json");
  ASSERT_NE(controller, nullptr);
  ASSERT_EQ(controller->stateCount(), 2);
  // The default is found by name, although it is the second state in the list.
  EXPECT_EQ(controller->state(controller->defaultState()).name, "idle");
  const engine::AnimatorState& hit = controller->state(0);
  EXPECT_FALSE(hit.clip->loop());
  EXPECT_EQ(hit.next, "idle");
  EXPECT_FLOAT_EQ(hit.speed, 2);
  // Taken from the last key at 0.25; the state's speed of 2 does not shorten the clip itself.
  EXPECT_FLOAT_EQ(hit.clip->length(), 0.25f);
  EXPECT_EQ(hit.clip->tracks()[0].EvaluateColor(0), (Color{1, 0, 0, 1}));
  const AnimationEvent& contact = hit.clip->events()[0];
  EXPECT_EQ(contact.functionName, "Contact");
  EXPECT_FLOAT_EQ(contact.floatParameter, 0.5f);
  EXPECT_EQ(contact.intParameter, 3);
  EXPECT_EQ(contact.stringParameter, "x");
  const engine::AnimatorState& idle = controller->state(1);
  // The record says nothing about looping for this state, so it loops by default.
  EXPECT_TRUE(idle.clip->loop());
  // Two frames at 8 a second, each shown for its full 0.125 s.
  EXPECT_FLOAT_EQ(idle.clip->length(), 0.25f);
  // The frames become a track of their own next to the two listed ones, and position, listed last,
  // is at index 2.
  EXPECT_EQ(idle.clip->tracks().size(), 3u);
  EXPECT_EQ(idle.clip->tracks()[2].EvaluateVector(0.25f), (Vec3{0, 0.1f, 2}));
  // A missing sprite is only reported; the controller is still built and keeps its timing.
  EXPECT_TRUE(capture.Contains("Sprite \"Sprites/none_0\" not found."));
}

TEST(AnimatorControllerJsonTest, MalformedRecordsAreRefusedWithTheReason) {
  struct Case {
    const char* json;
    const char* reason;
  };
  // Every text is valid JSON, since the parser would otherwise throw before FromJson is reached;
  // what is wrong lies in the content.
  const Case cases[] = {
      {R"({})", "non-empty \"states\""},
      {R"({"states": [{"loop": true}]})", "state 0 needs a \"name\""},
      {R"({"states": [{"name": "a"}, {"name": "a"}]})", "two states are named \"a\""},
      {R"({"states": [{"name": "a", "next": "b"}]})", "followed by \"b\", which does not exist"},
      {R"({"default": "b", "states": [{"name": "a"}]})", "default state \"b\" does not exist"},
      {R"({"states": [{"name": "a", "tracks": [{"property": "rotation", "keys": [[0, 1]]}]}]})",
       "unknown property \"rotation\""},
      {R"({"states": [{"name": "a", "tracks": [{"property": "alpha", "keys": [[1, 0], [0.5, 1]]}]}]})",
       "key 1 comes before the key above it"},
      {R"({"states": [{"name": "a", "tracks": [{"property": "color", "keys": [[0, "red"]]}]}]})", "colour must be"},
      {R"({"states": [{"name": "a", "frames": {"fps": 0, "sprites": [null]}}]})", "fps must be above 0"},
      {R"({"states": [{"name": "a", "events": [{"time": 0.5}]}]})", "needs a \"function\""},
      {R"({"states": [{"name": "a", "speed": -1}]})", "speed must not be negative"},
  };
  for (const Case& c : cases) {
    // A new capture for each case, so that a message from an earlier record cannot satisfy a later
    // one.
    engine::LogCapture capture;
    EXPECT_EQ(AnimatorController::FromJson(nlohmann::ordered_json::parse(c.json), "bad.json"), nullptr) << c.json;
    EXPECT_TRUE(capture.Contains("Invalid animator bad.json: ")) << c.json;
    EXPECT_TRUE(capture.Contains(c.reason)) << c.json;
  }
}

}  // namespace
