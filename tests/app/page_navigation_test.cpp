/*
 * Tests two ways of paging through a story. PageNavigation shows one child page at a time and
 * turns it by taps, arrows or confirm, raising onClosed when it moves past the end; StoryPage
 * stands alone and tells its parent node when it is finished. Input is injected frame by frame,
 * since the outcome can depend on which frame a press belongs to.
 */
#include "app/page_navigation.h"

#include <gtest/gtest.h>

#include <vector>

#include "app/story_page.h"
#include "engine/ui/button.h"
#include "ui_input_world.h"

namespace {

using engine::KeyCode;

// Builds a set of three pages with the navigation on their parent object, and counts how often it
// closes.
class PageNavigationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    set = &world.canvas->CreateChild("Story");
    engine::GameObject& pagesObject = set->CreateChild("Pages");
    for (int i = 0; i < 3; ++i) pages.push_back(&pagesObject.CreateChild("Page"));
    navigation = &pagesObject.AddComponent<PageNavigation>();
    navigation->onClosed.Connect([this] { ++closed; });
    world.Frame();
  }
  // Returns the index of the one active page, -1 when none is active and -2 when several are. With
  // pages 0 and 2 active, shown goes from 0 to -2, and a further active page leaves it at -2.
  int Shown() const {
    int shown = -1;
    for (size_t i = 0; i < pages.size(); ++i) {
      if (pages[i]->activeSelf()) shown = shown == -1 ? static_cast<int>(i) : -2;
    }
    return shown;
  }
  // A tap takes two frames, one for the touch and one for its release.
  void Touch(engine::Vec2 at) {
    world.Frame([at] { engine::InputInjector::TouchBegin(0, at); });
    world.Frame([at] { engine::InputInjector::TouchEnd(0, at); });
  }

  UiInputWorld world;
  engine::GameObject* set = nullptr;
  std::vector<engine::GameObject*> pages;
  PageNavigation* navigation = nullptr;
  int closed = 0;
};

TEST_F(PageNavigationTest, TapsTurnByHalvesAndForwardOnTheLastPageClosesTheSet) {
  EXPECT_EQ(Shown(), 0);
  Touch({300, 500});  // left half on the first page: nothing
  EXPECT_EQ(Shown(), 0);
  Touch({1500, 500});
  EXPECT_EQ(Shown(), 1);
  Touch({300, 500});
  EXPECT_EQ(Shown(), 0);
  Touch({1500, 500});
  // Confirm turns forward just like a tap on the right half, from page 1 to page 2.
  world.TapKey(KeyCode::Return);
  EXPECT_EQ(Shown(), 2);
  EXPECT_TRUE(set->activeSelf());
  world.TapKey(KeyCode::RightArrow);
  EXPECT_FALSE(set->activeSelf()) << "forward on the last page closes the set";
  EXPECT_EQ(closed, 1);

  set->SetActive(true);
  EXPECT_EQ(Shown(), 0) << "opened again, the set starts over";
  world.TapKey(KeyCode::LeftArrow);
  EXPECT_EQ(Shown(), 0);
}

TEST_F(PageNavigationTest, SetPageClampsAndAGuideCanKeepConfirmAndItsLastPage) {
  // With three pages, 7 is brought down to index 2 and -3 up to 0.
  navigation->SetPage(7);
  EXPECT_EQ(Shown(), 2);
  navigation->SetPage(-3);
  EXPECT_EQ(Shown(), 0);

  navigation->advanceOnConfirm = false;
  navigation->closeOnLastPage = false;
  world.TapKey(KeyCode::Return);
  EXPECT_EQ(Shown(), 0);
  // Two of the four presses reach the last page; the other two must neither close the set nor wrap
  // round.
  for (int i = 0; i < 4; ++i) world.TapKey(KeyCode::RightArrow);
  EXPECT_EQ(Shown(), 2);
  EXPECT_TRUE(set->activeSelf());
  EXPECT_EQ(closed, 0);
}

TEST_F(PageNavigationTest, ATapOnAButtonBelongsToTheButton) {
  // Placed in the right half, at the point where a tap would otherwise turn the page.
  engine::GameObject& buttonObject = world.Box(*pages[0], "Button", {1500, 500});
  auto& button = buttonObject.AddComponent<engine::Button>();
  int clicks = 0;
  button.onClick.Connect([&] { ++clicks; });
  world.Frame();
  Touch({1500, 500});
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(Shown(), 0);
}

// Records the children reported as finished; the other INode methods are empty because the page
// needs no more from its parent here.
class Parent : public INode {
 public:
  void SetParent(INode*) override {}
  void AddChild(INode*) override {}
  void Enable() override {}
  void Disable() override {}
  void ChildFinished(INode* child) override { finished.push_back(child); }
  void Focus(bool) override {}
  std::vector<INode*> finished;
};

TEST(StoryPage, ConfirmOrATapReportsThePageFinishedOnceButNotThePressThatShowedIt) {
  UiInputWorld world;
  Parent parent;
  engine::GameObject& object = world.canvas->CreateChild("Page");
  auto& page = object.AddComponent<StoryPage>();
  page.SetParent(&parent);
  page.Disable();
  world.Frame();

  // Shown by the same press that would finish it.
  world.Frame([&] {
    engine::InputInjector::KeyDown(KeyCode::Return);
    page.Enable();
  });
  world.Frame([] { engine::InputInjector::KeyUp(KeyCode::Return); });
  EXPECT_TRUE(parent.finished.empty());
  EXPECT_TRUE(page.Interactable());

  // The second press must not report again: the page stops being interactable once it has
  // finished.
  world.TapKey(KeyCode::Return);
  world.TapKey(KeyCode::Return);
  EXPECT_EQ(parent.finished, std::vector<INode*>{&page});
  EXPECT_FALSE(page.Interactable());

  // Enabling makes the page usable again. The frame in between keeps the touch apart from the
  // moment of showing, and the touch finishes the page on its begin, without a release.
  page.Enable();
  world.Frame();
  world.Frame([] { engine::InputInjector::TouchBegin(0, {100, 100}); });
  EXPECT_EQ(parent.finished.size(), 2u);
  page.Disable();
  EXPECT_FALSE(object.activeSelf());
}

}  // namespace
