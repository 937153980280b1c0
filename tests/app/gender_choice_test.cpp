/*
 * Drives the hero choice screen with injected keys and mouse clicks and listens for the PlayEvent
 * it sends. The fixture builds two portraits and a next button by hand, wires them into
 * GenderChoice and shows the screen. The tests then pick a hero, confirm, and compare the list of
 * genders heard, which reveals a missing start as well as a repeated one.
 */
#include "app/gender_choice.h"

#include <gtest/gtest.h>

#include <vector>

#include "foundation/event_dispatcher.h"
#include "foundation/game_events.h"
#include "ui_input_world.h"

namespace {

using engine::KeyCode;

// Keeps each event in order instead of the last one, so a second start would show up as a second
// element.
struct Heard {
  std::vector<Gender> played;
  void OnPlay(PlayEvent e) { played.push_back(e.gender); }
};

class GenderChoiceTest : public ::testing::Test {
 protected:
  // The content starts inactive and gets a frame in that state before SetVisible shows it; the
  // frame after that lets the shown screen settle before a test sends input.
  void SetUp() override {
    Zarn::EventDispatcher::global.AddListener<PlayEvent>(&heard, &Heard::OnPlay);
    engine::GameObject& root = world.canvas->CreateChild("Hero Choice");
    choice = &root.AddComponent<GenderChoice>();
    engine::GameObject& content = root.CreateChild("Content");
    boy = &AddHero(content, "Boy", boyX);
    girl = &AddHero(content, "Girl", girlX);
    engine::GameObject& next = world.Box(content, "Next", {960, 150});
    choice->heroBoy = boy;
    choice->heroGirl = girl;
    choice->buttonNext = &next.AddComponent<engine::Button>();
    content.SetActive(false);
    world.Frame();
    choice->SetVisible(true);
    world.Frame();
  }
  // The dispatcher is global and outlives the fixture, while `heard` is a member: without this
  // removal it would keep a pointer to a destroyed listener.
  void TearDown() override { Zarn::EventDispatcher::global.RemoveListener<PlayEvent>(&heard, &Heard::OnPlay); }

  HeroView& AddHero(engine::GameObject& parent, const char* name, float x) {
    engine::GameObject& hero = world.Box(parent, name, {x, 600}, {300, 400});
    auto& view = hero.AddComponent<HeroView>();
    view.selectionFeedback = &hero.CreateChild("Selected");
    view.selectionButton = &hero.AddComponent<engine::Button>();
    return view;
  }
  bool NextShown() const { return choice->buttonNext->gameObject().activeSelf(); }

  // Horizontal centres of the two portraits; the tests reuse them to aim clicks and to work out
  // new positions.
  float boyX = 600, girlX = 1300;
  UiInputWorld world;
  Heard heard;
  GenderChoice* choice = nullptr;
  HeroView* boy = nullptr;
  HeroView* girl = nullptr;
};

TEST_F(GenderChoiceTest, ConfirmDoesNothingUntilAHeroIsPickedThenStartsWithItOnce) {
  EXPECT_FALSE(boy->isSelected());
  EXPECT_FALSE(girl->isSelected());
  EXPECT_FALSE(NextShown());
  world.TapKey(KeyCode::Return);
  EXPECT_TRUE(heard.played.empty());

  world.TapKey(KeyCode::RightArrow);
  EXPECT_TRUE(girl->isSelected());
  EXPECT_FALSE(boy->isSelected());
  EXPECT_TRUE(girl->selectionFeedback->activeSelf());
  EXPECT_TRUE(NextShown());
  // The first press starts the game; the second press and the direct Next() call must add nothing
  // to the list.
  world.TapKey(KeyCode::Return);
  world.TapKey(KeyCode::Return);
  choice->Next();
  EXPECT_EQ(heard.played, std::vector<Gender>{Gender::Woman});
}

TEST_F(GenderChoiceTest, LeftPicksWhicheverHeroStandsOnTheLeft) {
  // The anchored position is an offset from x 960, so 1300 + 200 - 960 = 540 puts the boy at 1500,
  // beyond the girl at 1300. The arrows must go by position, not by which field holds the hero.
  boy->transform().SetAnchoredPosition({girlX + 200 - 960, 60});  // the boy moves to the right
  world.TapKey(KeyCode::LeftArrow);
  EXPECT_TRUE(girl->isSelected());
  world.TapKey(KeyCode::RightArrow);
  EXPECT_TRUE(boy->isSelected());
  EXPECT_FALSE(girl->isSelected());
  world.TapKey(KeyCode::Return);
  EXPECT_EQ(heard.played, std::vector<Gender>{Gender::Man});
}

TEST_F(GenderChoiceTest, AClickOnAPortraitPicksItAndTheNextButtonStarts) {
  // Press and release go in separate frames, so the button sees a whole click. The point is the
  // centre of the boy's portrait.
  world.Frame([] {
    engine::InputInjector::MouseMove({600, 600});
    engine::InputInjector::SetMouseButton(0, true);
  });
  world.Frame([] { engine::InputInjector::SetMouseButton(0, false); });
  EXPECT_TRUE(boy->isSelected());
  world.Frame([] {
    engine::InputInjector::MouseMove({960, 150});
    engine::InputInjector::SetMouseButton(0, true);
  });
  world.Frame([] { engine::InputInjector::SetMouseButton(0, false); });
  EXPECT_EQ(heard.played, std::vector<Gender>{Gender::Man});
}

}  // namespace
