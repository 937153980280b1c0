/*
 * Drives keyboard, mouse and touch input through a small UI world and checks which menu entry ends
 * up selected and which events reach a listener. The fixture builds a column of buttons under the
 * world's canvas and records what the global dispatcher delivers. A menu takes up its entries when
 * it starts, so a test builds it first, runs one frame, and then injects input and reads the
 * selection. Several tests destroy an entry, a menu or a sprite swap midway to check that
 * selecting afterwards does not reach the removed object. The last test needs no input world and
 * inspects generated meshes directly.
 */
#include "toolkit/menu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/image.h"
#include "engine/log.h"
#include "engine/render/sprite.h"
#include "engine/render/vertex_list.h"
#include "engine/ui/button.h"
#include "foundation/event_dispatcher.h"
#include "toolkit/button_selector.h"
#include "toolkit/custom_image.h"
#include "toolkit/menu_button.h"
#include "toolkit/swap_sprite_on_selected.h"
#include "toolkit/ui_raycast_target.h"
#include "ui_input_world.h"

namespace {

using engine::GameObject;
using engine::KeyCode;
using engine::Selectable;
using Zarn::ButtonID;
using Zarn::Menu;
using Zarn::MenuButton;

// Button ids are kept in order of arrival, so a test can check the sequence as well as the number;
// navigation events carry nothing the tests read and are merely counted.
struct Heard {
  std::vector<ButtonID> buttons;
  int navigationSounds = 0;
  void OnButton(Zarn::MenuButtonEvent e) { buttons.push_back(e.id); }
  void OnNavigation(Zarn::MenuNavigationEvent) { ++navigationSounds; }
};

class MenuTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The dispatcher is global and outlives the fixture, while it is given a pointer to the
    // fixture's own member. TearDown therefore has to remove the same object and method pairs, or
    // later tests would send events to a destroyed listener.
    Zarn::EventDispatcher::global.AddListener<Zarn::MenuButtonEvent>(&heard, &Heard::OnButton);
    Zarn::EventDispatcher::global.AddListener<Zarn::MenuNavigationEvent>(&heard, &Heard::OnNavigation);
  }
  void TearDown() override {
    Zarn::EventDispatcher::global.RemoveListener<Zarn::MenuButtonEvent>(&heard, &Heard::OnButton);
    Zarn::EventDispatcher::global.RemoveListener<Zarn::MenuNavigationEvent>(&heard, &Heard::OnNavigation);
  }

  // A menu of `n` buttons stacked downwards from the top of the picture, ids PLAY, OPTIONS, ...
  Menu& BuildMenu(int n, bool vertical = true, bool loop = true) {
    // The menu component is added before its entries exist, so the links and the first selection
    // appear with the next world.Frame(). Entry i lies at y = 900 - 150 * i, which puts three
    // entries at 900, 750 and 600; the pointer tests aim at these heights. New buttons are
    // appended to the fixture's list, so a test that builds a second menu has to clear it first.
    GameObject& root = world.canvas->CreateChild("Menu");
    Menu& menu = root.AddComponent<Menu>();
    menu.vertical = vertical;
    menu.loop = loop;
    for (int i = 0; i < n; ++i) {
      std::string name = "Entry" + std::to_string(i);
      GameObject& box = world.Box(root, "", {960, 900.0f - 150.0f * static_cast<float>(i)});
      box.SetName(name);
      MenuButton& button = box.AddComponent<MenuButton>();
      button.eventID = static_cast<ButtonID>(i + 1);
      buttons.push_back(&button);
    }
    return menu;
  }
  // Asks the buttons themselves and not the menu, so it checks the visible state independently of
  // Menu::selectedIndex(). Gives -1 when none is selected.
  int Selected() const {
    for (size_t i = 0; i < buttons.size(); ++i) {
      if (buttons[i]->isSelected()) return static_cast<int>(i);
    }
    return -1;
  }

  UiInputWorld world;
  Heard heard;
  std::vector<MenuButton*> buttons;
};

TEST_F(MenuTest, StartLinksTheEntriesWithOrWithoutWrap) {
  struct Case {
    int n;
    bool loop;
    std::vector<int> up, down;  // -1: no link
  };
  const Case cases[] = {
      {3, true, {2, 0, 1}, {1, 2, 0}},
      {3, false, {-1, 0, 1}, {1, 2, -1}},
      {1, true, {0}, {0}},
  };
  // The three menus are built one after another in the same world. The list is cleared at the top
  // because its pointers belong to the menu destroyed at the end of the previous round.
  for (const Case& c : cases) {
    buttons.clear();
    Menu& menu = BuildMenu(c.n, true, c.loop);
    world.Frame();
    ASSERT_TRUE(menu.started());
    // Turns a link into an entry number for comparison with the table. A null link matches no
    // button and becomes -1, the table's mark for "no link".
    auto index = [&](Selectable* s) {
      for (size_t i = 0; i < buttons.size(); ++i) {
        if (buttons[i] == s) return static_cast<int>(i);
      }
      return -1;
    };
    for (int i = 0; i < c.n; ++i) {
      EXPECT_EQ(index(buttons[static_cast<size_t>(i)]->FindSelectableOnUp()), c.up[static_cast<size_t>(i)])
          << c.n << " loop " << c.loop << " entry " << i;
      EXPECT_EQ(index(buttons[static_cast<size_t>(i)]->FindSelectableOnDown()), c.down[static_cast<size_t>(i)])
          << c.n << " loop " << c.loop << " entry " << i;
    }
    engine::DestroyImmediate(&menu.gameObject());
  }
}

// An entry taken out of a started menu (its object destroyed) is skipped from then on.
TEST_F(MenuTest, AnEntryDestroyedAfterTheStartIsSkipped) {
  Menu& menu = BuildMenu(3);
  world.Frame();
  ASSERT_EQ(menu.selectedIndex(), 0);
  engine::DestroyImmediate(&buttons[0]->gameObject());
  // The test's list closes the gap but the menu's numbering does not: what was entry 2 is now
  // buttons[1], yet the menu still knows it as 2. That is why Select(2) below is checked against
  // buttons[1].
  buttons.erase(buttons.begin());
  EXPECT_EQ(menu.selectedIndex(), -1);
  menu.Select(0);
  EXPECT_EQ(menu.selectedIndex(), -1) << "the gone entry selects nothing";
  menu.Select(2);
  EXPECT_EQ(menu.selectedIndex(), 2);
  EXPECT_TRUE(buttons[1]->isSelected());
}

// The menu component removed while its entries stay: moving between them no longer reaches it.
TEST_F(MenuTest, EntriesOutlivingTheirMenuNoLongerCallIt) {
  Menu& menu = BuildMenu(2);
  world.Frame();
  engine::Destroy(&menu);
  world.Frame();
  // The menu's start may already have been counted, so the test compares with a snapshot and not
  // with zero. Selecting 1 and then 0 makes sure that the selection really changes.
  const int before = heard.navigationSounds;
  buttons[1]->Select();
  buttons[0]->Select();
  EXPECT_EQ(heard.navigationSounds, before);
  EXPECT_TRUE(buttons[0]->isSelected());
}

TEST_F(MenuTest, KeysMoveWithWrapSkipDisabledEntriesAndSoundOncePerMove) {
  Menu& menu = BuildMenu(4);
  menu.Select(1);  // before the start: done at the start, silently
  world.Frame();
  EXPECT_EQ(Selected(), 1);
  EXPECT_EQ(heard.navigationSounds, 0);

  // With entry 3 disabled the keys go from 1 down to 2, down past 3 to 0, then up past 3 to 2
  // again: three moves and three sounds.
  buttons[3]->SetInteractable(false);
  world.TapKey(KeyCode::DownArrow);
  EXPECT_EQ(Selected(), 2);
  world.Frame(0.6f);
  world.TapKey(KeyCode::DownArrow);
  EXPECT_EQ(Selected(), 0) << "past the disabled last entry, round to the first";
  world.Frame(0.6f);
  world.TapKey(KeyCode::UpArrow);
  EXPECT_EQ(Selected(), 2) << "and back the other way";
  EXPECT_EQ(heard.navigationSounds, 3);

  world.TapKey(KeyCode::Return);
  // Entry 2 is selected here and carries id 2 + 1 = 3, which is TUTORIAL.
  EXPECT_EQ(heard.buttons, std::vector<ButtonID>{ButtonID::TUTORIAL});
  menu.Select(0);
  EXPECT_EQ(Selected(), 0);
  EXPECT_EQ(heard.navigationSounds, 3) << "selections made by code are silent";
}

TEST_F(MenuTest, PointerHoverSelectsClickAndTapSubmitAndNoneSendsNothing) {
  BuildMenu(3);
  buttons[2]->eventID = ButtonID::NONE;
  world.Frame();
  // The height 750 is that of entry 1. Press and release are injected in separate frames, so that
  // the button sees a whole click.
  world.Frame([] { engine::InputInjector::MouseMove({960, 750}); });
  EXPECT_EQ(Selected(), 1) << "hover selects";
  world.Frame([] { engine::InputInjector::SetMouseButton(0, true); });
  world.Frame([] { engine::InputInjector::SetMouseButton(0, false); });
  // The touch lands on entry 0 and adds PLAY after the OPTIONS of the mouse click. The click at
  // 600 then hits entry 2, whose id is NONE, so the list stays at two.
  world.Frame([] { engine::InputInjector::TouchBegin(0, {960, 900}); });
  world.Frame([] { engine::InputInjector::TouchEnd(0, {960, 900}); });
  world.Frame();
  world.Frame([] { engine::InputInjector::MouseMove({960, 600}); });
  world.Frame([] { engine::InputInjector::SetMouseButton(0, true); });
  world.Frame([] { engine::InputInjector::SetMouseButton(0, false); });
  EXPECT_EQ(heard.buttons, (std::vector<ButtonID>{ButtonID::OPTIONS, ButtonID::PLAY}))
      << "a NONE button is pressed but sends nothing";

  world.system->SetSendNavigationEvents(false);
  world.Frame([] { engine::InputInjector::MouseMove({960, 900}); });
  EXPECT_NE(Selected(), 0) << "menu buttons do not follow the pointer while navigation is off";
}

TEST_F(MenuTest, NextAndPreviousInteractableSkipDisabledButtonsWithWrap) {
  BuildMenu(3);
  buttons[1]->SetInteractable(false);
  std::vector<Selectable*> list(buttons.begin(), buttons.end());
  // Entry 1 is disabled, so the search from 0 lands on 2 in both directions, and from 2 it wraps
  // to 0. A list holding just the starting button gives null, not the button itself.
  EXPECT_EQ(Zarn::MenuNavigation::GetNextInteractable(list, 0), buttons[2]);
  EXPECT_EQ(Zarn::MenuNavigation::GetPreviousInteractable(list, 0), buttons[2]);
  EXPECT_EQ(Zarn::MenuNavigation::GetNextInteractable(list, 2), buttons[0]);
  EXPECT_EQ(Zarn::MenuNavigation::GetNextInteractable({buttons[0]}, 0), nullptr);
  Zarn::MenuNavigation::LoopVertical(list);
  EXPECT_EQ(buttons[0]->FindSelectableOnDown(), buttons[2]);
  EXPECT_EQ(buttons[2]->FindSelectableOnDown(), buttons[0]);
  EXPECT_EQ(buttons[0]->FindSelectableOnLeft(), nullptr);
}

TEST_F(MenuTest, TheHighlightFollowsTheSelection) {
  BuildMenu(2);
  GameObject& highlightObject = world.canvas->CreateChild("Highlight");
  highlightObject.CreateChild("Frame");
  auto& selector = highlightObject.AddComponent<Zarn::ButtonSelector>();
  for (MenuButton* b : buttons)
    selector.notifiers.emplace_back(&b->gameObject().AddComponent<Zarn::SelectionNotifier>());
  // The notifiers were filled in after AddComponent, so the object is switched off and on to make
  // the selector take them up. This has to come before the frame in which the menu makes its first
  // selection, or the highlight would miss it.
  highlightObject.SetActive(false);
  highlightObject.SetActive(true);  // subscribes
  world.Frame();                    // the menu selects entry 0
  EXPECT_EQ(selector.selectedObject(), &buttons[0]->gameObject());
  EXPECT_TRUE(highlightObject.child(0)->activeSelf());
  EXPECT_NEAR(highlightObject.transform().position().y, buttons[0]->transform().position().y, 0.01f);
  EXPECT_EQ(highlightObject.parent(), world.canvas) << "back under its parent without parentToButton";
  world.TapKey(KeyCode::DownArrow);
  EXPECT_EQ(selector.selectedObject(), &buttons[1]->gameObject());
  EXPECT_NEAR(highlightObject.transform().position().y, buttons[1]->transform().position().y, 0.01f);
  world.system->SetSelectedGameObject(nullptr);
  EXPECT_FALSE(highlightObject.child(0)->activeSelf()) << "hidden with nothing selected";
}

// A sprite swap removed from a control that stays: selecting the control reaches nothing freed,
// not even a swap made afterwards for another control (it may take the freed memory).
TEST_F(MenuTest, ASelectionOutlivingItsSpriteSwapNoLongerCallsIt) {
  const engine::SpritePtr lit = engine::Sprite::Create(engine::Image(2, 2, engine::Color::White()));
  auto swapOn = [&](GameObject& o) -> Zarn::SwapSpriteOnSelected& {
    auto& swap = o.AddComponent<Zarn::SwapSpriteOnSelected>();
    swap.image = &o.AddComponent<engine::UIImage>();
    swap.spriteSelected = lit;
    return swap;
  };
  GameObject& kept = world.canvas->CreateChild("Kept");
  auto& notifier = kept.AddComponent<Zarn::SelectionNotifier>();
  // The swap is made and removed before the second one is created, which gives the allocator the
  // chance to reuse its memory.
  engine::Destroy(&swapOn(kept));
  world.Frame();
  GameObject& other = world.canvas->CreateChild("Other");
  other.AddComponent<Zarn::SelectionNotifier>();
  Zarn::SwapSpriteOnSelected& otherSwap = swapOn(other);
  // Called directly on the first control's notifier, so nothing selects the second control. A
  // leftover callback into reused memory would show as the lit sprite on the second image, which
  // has had no sprite so far.
  notifier.OnSelect(engine::BaseEventData());
  EXPECT_EQ(otherSwap.image->sprite(), nullptr) << "the other control was not selected";
}

TEST(UiGraphics, CustomImageMapsEachCornerAndRaycastTargetDrawsNothing) {
  engine::Engine engine;
  GameObject& o = engine::CreateGameObject("Picture");
  auto& image = o.AddComponent<Zarn::CustomImage>();
  engine::VertexList mesh;
  image.PopulateMesh(mesh, {-50, -25, 100, 50}, {0.5f, 1, 0, 1});
  // The rectangle is x, y, width, height, so -50 + 100 and -25 + 50 give the opposite corner (50,
  // 25). Two triangles share the diagonal from vertex 0 to 2. Texture v runs against y: the corner
  // with the lowest y gets v = 1.
  ASSERT_EQ(mesh.vertices().size(), 4u);
  EXPECT_EQ(mesh.indices(), (std::vector<int>{0, 1, 2, 0, 2, 3}));
  EXPECT_EQ(mesh.vertices()[0].position, (engine::Vec2{-50, -25}));
  EXPECT_EQ(mesh.vertices()[2].position, (engine::Vec2{50, 25}));
  const engine::Vec2 uvs[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(mesh.vertices()[static_cast<size_t>(i)].uv, uvs[i]);
  // 0.5 * 255 = 127.5 is stored as 128, so the colour read back is about 0.502.
  EXPECT_FLOAT_EQ(mesh.vertices()[0].color.r, 128.0f / 255.0f) << "8-bit channels";

  auto& area = o.CreateChild("Area").AddComponent<Zarn::UIRaycastTarget>();
  engine::VertexList none;
  area.PopulateMesh(none, {0, 0, 10, 10}, {1, 1, 1, 1});
  EXPECT_TRUE(none.empty());
  EXPECT_TRUE(area.raycastTarget());
}

}  // namespace
