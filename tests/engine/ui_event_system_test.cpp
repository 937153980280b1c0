/*
 * Drives the UI event system with injected mouse, touch, key and pad input and checks which
 * objects get which events, and in what order. The fixture builds one event system, one input
 * module and one canvas; its frame helper injects input, lets the current event system dispatch it
 * and then advances the engine. Recorder components append what they receive to a global list,
 * which SetUp empties and tests clear between steps, so that a comparison covers only what came
 * since. Positions are picture pixels with (960, 540) as the centre and y growing upwards.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/camera.h"
#include "engine/engine.h"
#include "engine/format.h"
#include "engine/input/input.h"
#include "engine/log.h"
#include "engine/physics2d.h"
#include "engine/scene.h"
#include "engine/time.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_interfaces.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/input_module.h"
#include "engine/ui/selectable.h"

namespace {

using engine::Button;
using engine::EventSystem;
using engine::GameObject;
using engine::InputInjector;
using engine::KeyCode;
using engine::Selectable;
using engine::Vec2;

std::vector<std::string> g_events;

// Records every UI event it gets as "name.event(pointerId)".
class Recorder : public engine::Component,
                 public engine::IPointerEnterHandler,
                 public engine::IPointerExitHandler,
                 public engine::IPointerDownHandler,
                 public engine::IPointerUpHandler,
                 public engine::IPointerClickHandler,
                 public engine::IBeginDragHandler,
                 public engine::IDragHandler,
                 public engine::IEndDragHandler,
                 public engine::ISelectHandler,
                 public engine::IDeselectHandler,
                 public engine::ISubmitHandler,
                 public engine::ICancelHandler,
                 public engine::IMoveHandler {
 public:
  void OnPointerEnter(const engine::PointerEventData& d) override { Add("enter", d); }
  void OnPointerExit(const engine::PointerEventData& d) override { Add("exit", d); }
  void OnPointerDown(const engine::PointerEventData& d) override { Add("down", d); }
  void OnPointerUp(const engine::PointerEventData& d) override { Add("up", d); }
  void OnPointerClick(const engine::PointerEventData& d) override { Add("click", d); }
  void OnBeginDrag(const engine::PointerEventData& d) override { Add("beginDrag", d); }
  void OnDrag(const engine::PointerEventData& d) override { Add("drag", d); }
  void OnEndDrag(const engine::PointerEventData& d) override { Add("endDrag", d); }
  void OnSelect(const engine::BaseEventData&) override { Add("select"); }
  void OnDeselect(const engine::BaseEventData&) override { Add("deselect"); }
  void OnSubmit(const engine::BaseEventData&) override { Add("submit"); }
  void OnCancel(const engine::BaseEventData&) override { Add("cancel"); }
  // Logs the direction as its number (2 for right) together with the frame count, so that the
  // repeat test can tell in which frame each move arrived.
  void OnMove(const engine::AxisEventData& d) override {
    Add(engine::Format("move{0}@{1}", static_cast<int>(d.moveDir), engine::Time::frameCount()));
  }

 private:
  void Add(const std::string& what) { g_events.push_back(gameObject().name() + "." + what); }
  void Add(const char* what, const engine::PointerEventData& d) {
    g_events.push_back(engine::Format("{0}.{1}({2})", gameObject().name(), what, d.pointerId));
  }
};

using Events = std::vector<std::string>;

class UiEventSystemTest : public ::testing::Test {
 protected:
  void SetUp() override {
    InputInjector::Reset();
    g_events.clear();
    GameObject& es = engine::CreateGameObject("EventSystem");
    _system = &es.AddComponent<EventSystem>();
    _module = &es.AddComponent<engine::StandaloneInputModule>();
    _canvas = &engine::CreateGameObject("Canvas");
    _canvas->AddComponent<engine::Canvas>();
  }
  void TearDown() override { InputInjector::Reset(); }

  // A raycast-target rectangle centred on `center` (picture pixels).
  GameObject& Box(GameObject& parent, const char* name, Vec2 center, Vec2 size = {200, 100}) {
    GameObject& o = parent.CreateChild(name);
    o.AddComponent<engine::Graphic>();
    o.transform().SetSizeDelta(size);
    // The offset is measured from the picture centre, so the box lands on `center` only if its
    // parent sits at the picture centre too, as the parents used in these tests do.
    o.transform().SetAnchoredPosition(center - Vec2(960, 540));
    return o;
  }
  Button& ButtonAt(const char* name, Vec2 center) { return Box(*_canvas, name, center).AddComponent<Button>(); }

  template <class F>
  void Frame(F&& inject, float dt = 1.0f / 60) {
    // The order matters: input is injected after BeginFrame so that it belongs to this frame, and
    // it is dispatched before Tick, so handlers still see the time and frame count from before
    // `dt` is added. Events of the first Frame are therefore logged as frame 0.
    InputInjector::BeginFrame();
    inject();
    EventSystem::ProcessCurrent();
    _engine.Tick(dt);
  }
  void Frame(float dt = 1.0f / 60) {
    Frame([] {}, dt);
  }
  void MoveMouse(Vec2 p) {
    Frame([&] { InputInjector::MouseMove(p); });
  }
  // Moves and presses in one frame and releases in the next, so a plain click gives enter and down
  // first, then up and click. The pointer stays at `p` afterwards, and a second click there brings
  // no new enter.
  void Click(Vec2 p) {
    Frame([&] {
      InputInjector::MouseMove(p);
      InputInjector::SetMouseButton(0, true);
    });
    Frame([&] { InputInjector::SetMouseButton(0, false); });
  }
  void TapKey(KeyCode key) {
    Frame([&] { InputInjector::KeyDown(key); });
    Frame([&] { InputInjector::KeyUp(key); });
  }

  // Constructed with the fixture, so an engine exists before SetUp creates the first game object.
  // The pointers below only refer to objects made there and do not own them.
  engine::Engine _engine;
  EventSystem* _system = nullptr;
  engine::StandaloneInputModule* _module = nullptr;
  GameObject* _canvas = nullptr;
};

TEST_F(UiEventSystemTest, CurrentIsTheEnabledSystemAndRunsItsModule) {
  EXPECT_EQ(EventSystem::current(), _system);
  Frame();
  EXPECT_EQ(_system->currentInputModule(), _module);
  // This is the only event system in the test, so disabling it leaves none to be current.
  _system->SetEnabled(false);
  EXPECT_EQ(EventSystem::current(), nullptr);
}

TEST_F(UiEventSystemTest, TopmostOfTwoOverlappingGraphicsTakesThePointer) {
  Box(*_canvas, "back", {960, 540}, {400, 400}).AddComponent<Recorder>();
  Box(*_canvas, "front", {1000, 540}, {200, 200}).AddComponent<Recorder>();  // drawn after back

  MoveMouse({1000, 540});
  EXPECT_EQ(g_events, Events{"front.enter(-1)"});
  g_events.clear();
  Click({1000, 540});
  EXPECT_EQ(g_events, (Events{"front.down(-1)", "front.up(-1)", "front.click(-1)"}));
  g_events.clear();
  // front covers x from 900 to 1100 and back from 760 to 1160, so 800 is off front but still on
  // back.
  MoveMouse({800, 540});
  EXPECT_EQ(g_events, (Events{"front.exit(-1)", "back.enter(-1)"}));
  g_events.clear();
  MoveMouse({100, 100});
  EXPECT_EQ(g_events, Events{"back.exit(-1)"});
  EXPECT_FALSE(_system->IsPointerOverGameObject(-1));
}

TEST_F(UiEventSystemTest, PointerGoesThroughNonBlockingGroupsAndNonTargets) {
  for (int variant = 0; variant < 2; ++variant) {
    SCOPED_TRACE(variant == 0 ? "canvas group without raycast blocking" : "graphic that is no raycast target");
    GameObject& back = Box(*_canvas, "back", {960, 540}, {400, 400});
    back.AddComponent<Recorder>();
    GameObject& group = _canvas->CreateChild("group");
    GameObject& front = Box(group, "front", {1000, 540}, {200, 200});
    front.AddComponent<Recorder>();
    if (variant == 0) {
      group.AddComponent<engine::CanvasGroup>().SetBlocksRaycasts(false);
    } else {
      front.GetComponent<engine::Graphic>()->SetRaycastTarget(false);
    }
    g_events.clear();
    // Both boxes cover (1000, 540) and front is drawn last, so back gets these events only because
    // the variant takes front out of the raycast.
    Click({1000, 540});
    EXPECT_EQ(g_events, (Events{"back.enter(-1)", "back.down(-1)", "back.up(-1)", "back.click(-1)"}));
    // Moving off the boxes before they are destroyed lets the second variant start with nothing
    // under the pointer, so its list opens with back.enter again.
    MoveMouse({10, 10});
    engine::DestroyImmediate(&back);
    engine::DestroyImmediate(&group);
  }
}

// A pointer-exit handler that closes the panel it stands on at once (a tooltip, a pop-up).
class ClosesItsPanelOnExit : public engine::Component, public engine::IPointerExitHandler {
 public:
  void OnPointerExit(const engine::PointerEventData&) override {
    g_events.push_back(gameObject().name() + ".exit");
    // Destroying the parent also destroys this component and its object, so nothing of either may
    // be used after this line. That is why the event is logged first.
    engine::DestroyImmediate(gameObject().parent());
  }
};

TEST_F(UiEventSystemTest, AnExitHandlerMayDestroyWhatThePointerLeaves) {
  GameObject& panel = _canvas->CreateChild("panel");
  panel.AddComponent<Recorder>();
  Box(panel, "item", {500, 540}).AddComponent<ClosesItsPanelOnExit>();
  Box(*_canvas, "other", {1400, 540}).AddComponent<Recorder>();

  MoveMouse({500, 540});
  g_events.clear();
  MoveMouse({1400, 540});
  // The panel has a Recorder, yet no panel.exit is listed: the item's handler runs first and takes
  // the panel away, and the event system has to go on to `other` regardless.
  EXPECT_EQ(g_events, (Events{"item.exit", "other.enter(-1)"}));
  g_events.clear();
  MoveMouse({10, 10});
  EXPECT_EQ(g_events, Events{"other.exit(-1)"});
}

// A button that closes its screen at once when pressed or clicked.
class ClosesItsPanel : public engine::Component,
                       public engine::IPointerDownHandler,
                       public engine::IPointerClickHandler {
 public:
  // Chooses the moment of closing. When set, the press destroys the screen and the later release
  // finds no button to click; otherwise the screen lives until the click.
  bool onDown = false;
  void OnPointerDown(const engine::PointerEventData&) override {
    if (onDown) Close("down");
  }
  void OnPointerClick(const engine::PointerEventData&) override { Close("click"); }

 private:
  void Close(const char* what) {
    g_events.push_back(gameObject().name() + "." + what);
    engine::DestroyImmediate(gameObject().parent());
  }
};

TEST_F(UiEventSystemTest, APressOrClickHandlerMayDestroyItsScreen) {
  for (const bool onDown : {false, true}) {
    SCOPED_TRACE(onDown ? "closed on the press" : "closed on the click");
    GameObject& panel = _canvas->CreateChild("panel");
    panel.AddComponent<Recorder>();
    Box(panel, "button", {500, 540}).AddComponent<ClosesItsPanel>().onDown = onDown;
    GameObject& other = Box(*_canvas, "other", {1400, 540});
    other.AddComponent<Recorder>();
    MoveMouse({500, 540});
    g_events.clear();
    Click({500, 540});
    // One event in either variant. The panel's Recorder adds nothing, not even an up in the click
    // variant, where the panel is still alive at the release: the press was taken by the button,
    // which has no handler for up.
    EXPECT_EQ(g_events, Events{onDown ? "button.down" : "button.click"});
    g_events.clear();
    MoveMouse({1400, 540});
    EXPECT_EQ(g_events, Events{"other.enter(-1)"});
    MoveMouse({10, 10});
    engine::DestroyImmediate(&other);
  }
}

TEST_F(UiEventSystemTest, WorldCollidersTakeClicksWhenNoGraphicIsHit) {
  engine::CreateGameObject("Camera").AddComponent<engine::Camera>();
  GameObject& chest = engine::CreateGameObject("chest");
  chest.transform().SetPosition({2, 1, 0});
  chest.AddComponent<engine::BoxCollider2D>();
  chest.AddComponent<Recorder>();
  // World (2, 1) is 2 and 1 units (108 px each) from the picture centre.
  Click({960 + 216, 540 + 108});
  EXPECT_EQ(g_events, (Events{"chest.enter(-1)", "chest.down(-1)", "chest.up(-1)", "chest.click(-1)"}));
  // A collider hit counts as being over an object, even with no graphic under the pointer.
  EXPECT_TRUE(_system->IsPointerOverGameObject());

  // A UI graphic over the same point wins.
  Box(*_canvas, "panel", {960 + 216, 540 + 108}).AddComponent<Recorder>();
  g_events.clear();
  Click({960 + 216, 540 + 108});
  // The pointer has not moved since the last click. The new graphic on top is enough to take it
  // from the chest, so the exit comes before the panel's enter.
  EXPECT_EQ(g_events,
            (Events{"chest.exit(-1)", "panel.enter(-1)", "panel.down(-1)", "panel.up(-1)", "panel.click(-1)"}));
}

TEST_F(UiEventSystemTest, EventsBubbleToTheFirstAncestorWithAHandler) {
  GameObject& panel = Box(*_canvas, "panel", {960, 540}, {400, 400});
  panel.AddComponent<Button>();
  int clicks = 0;
  panel.GetComponent<Button>()->onClick.Connect([&] { ++clicks; });
  Box(panel, "label", {960, 540}, {100, 50});  // a plain graphic child, no handler
  // The label is the topmost graphic here, so the click reaches the button only by climbing from
  // the label to its parent.
  Click({960, 540});
  EXPECT_EQ(clicks, 1);
}

TEST_F(UiEventSystemTest, DragBeginsPastTheThresholdAndEndsWithoutAClick) {
  Box(*_canvas, "handle", {1000, 540}, {200, 200}).AddComponent<Recorder>();
  Frame([] {
    InputInjector::MouseMove({1000, 540});
    InputInjector::SetMouseButton(0, true);
  });
  g_events.clear();
  MoveMouse({1005, 540});
  EXPECT_EQ(g_events, Events{}) << "5 px is under the 10 px threshold";
  // Now 15 px from the press point at x 1000, so the drag starts, and the same frame also sends
  // the first drag event.
  MoveMouse({1015, 540});
  EXPECT_EQ(g_events, (Events{"handle.beginDrag(-1)", "handle.drag(-1)"}));
  g_events.clear();
  // The handle ends at x 1100, so the pointer leaves it, but drag events keep going to the object
  // on which the drag began.
  MoveMouse({1500, 900});
  EXPECT_EQ(g_events, (Events{"handle.exit(-1)", "handle.drag(-1)"}));
  g_events.clear();
  // The pressed object still gets its up although the pointer is elsewhere, and gets it before
  // endDrag.
  Frame([] { InputInjector::SetMouseButton(0, false); });
  EXPECT_EQ(g_events, (Events{"handle.up(-1)", "handle.endDrag(-1)"})) << "released elsewhere: no click";
}

TEST_F(UiEventSystemTest, TouchesArePointersWithTheirFingerId) {
  Box(*_canvas, "front", {1000, 540}, {200, 200}).AddComponent<Recorder>();
  Frame([] { InputInjector::TouchBegin(4, {1000, 540}); });
  EXPECT_EQ(g_events, (Events{"front.enter(4)", "front.down(4)"}));
  g_events.clear();
  // A lifted finger is no longer over anything, so the end of a touch also brings an exit. A mouse
  // button released over the same object leaves the pointer there and sends none.
  Frame([] { InputInjector::TouchEnd(4, {1000, 540}); });
  EXPECT_EQ(g_events, (Events{"front.up(4)", "front.click(4)", "front.exit(4)"}));
  g_events.clear();
  Frame();
  Frame();
  EXPECT_EQ(g_events, Events{}) << "the mouse copy of the touch does not click a second time";
}

TEST_F(UiEventSystemTest, SelectionSendsDeselectThenSelect) {
  GameObject& a = Box(*_canvas, "a", {500, 540});
  a.AddComponent<Recorder>();
  GameObject& b = Box(*_canvas, "b", {900, 540});
  b.AddComponent<Recorder>();
  _system->SetSelectedGameObject(&a);
  _system->SetSelectedGameObject(&b);
  _system->SetSelectedGameObject(nullptr);
  EXPECT_EQ(g_events, (Events{"a.select", "a.deselect", "b.select", "b.deselect"}));
  EXPECT_EQ(_system->currentSelectedGameObject(), nullptr);
  // Clearing the selection leaves this record in place: it names the object that was selected
  // before the null.
  EXPECT_EQ(_system->lastSelectedGameObject(), &b);
}

TEST_F(UiEventSystemTest, NavigationFollowsExplicitLinksAndOtherwiseTheNearestSelectable) {
  Button& left = ButtonAt("left", {660, 540});
  Button& mid = ButtonAt("mid", {960, 540});
  Button& right = ButtonAt("right", {1260, 540});
  Button& far = ButtonAt("far", {1700, 540});
  // Higher on the picture than mid, since 800 is above 540.
  Button& up = ButtonAt("up", {960, 800});
  engine::Navigation explicitNav;
  explicitNav.mode = engine::Navigation::Mode::Explicit;
  // The other directions stay null, and in explicit mode that means no neighbour, even where the
  // nearest-control search would find one.
  explicitNav.selectOnRight = &right;  // skips mid
  left.SetNavigation(explicitNav);
  EXPECT_EQ(Selectable::allSelectables().size(), 5u);

  EXPECT_EQ(left.FindSelectableOnRight(), &right);
  EXPECT_EQ(left.FindSelectableOnUp(), nullptr) << "an empty explicit link does not fall back";
  // Seen from mid at x 960, right is 300 px away and far is 740 px away.
  EXPECT_EQ(mid.FindSelectableOnRight(), &right) << "nearest, not far";
  EXPECT_EQ(mid.FindSelectableOnLeft(), &left);
  EXPECT_EQ(mid.FindSelectableOnUp(), &up);
  EXPECT_EQ(mid.FindSelectableOnDown(), nullptr);
  right.SetInteractable(false);
  EXPECT_EQ(mid.FindSelectableOnRight(), &far) << "non-interactable controls are skipped";
  // Switched on again because the key presses below have to be able to land on it.
  right.SetInteractable(true);

  left.Select();
  // Follows the explicit link from left straight to right. The two later moves start from controls
  // without explicit links and use the nearest one.
  TapKey(KeyCode::RightArrow);
  EXPECT_EQ(_system->currentSelectedGameObject(), &right.gameObject());
  Frame(1.0f);  // past the repeat delay
  TapKey(KeyCode::LeftArrow);
  EXPECT_EQ(_system->currentSelectedGameObject(), &mid.gameObject());
  Frame(1.0f);
  TapKey(KeyCode::UpArrow);
  EXPECT_EQ(_system->currentSelectedGameObject(), &up.gameObject());
}

TEST_F(UiEventSystemTest, SubmitAndCancelGoToTheSelectedObjectWhileNavigationIsOn) {
  Button& button = ButtonAt("ok", {960, 540});
  // Shares the object with the Button, so a submit reaches both: the Button turns it into a click
  // and the Recorder logs it.
  button.gameObject().AddComponent<Recorder>();
  // Gives the down arrow somewhere to go, so the unchanged selection near the end shows that the
  // move was held back and not that it had no target.
  ButtonAt("other", {960, 300});
  int clicks = 0;
  button.onClick.Connect([&] { ++clicks; });
  button.Select();
  // Drops the select event that the line above has just logged.
  g_events.clear();

  TapKey(KeyCode::Return);
  EXPECT_EQ(clicks, 1);
  InputInjector::PadConnect(0);
  Frame([] { InputInjector::SetPadButton(0, engine::PadButton::A, true); });
  Frame([] { InputInjector::SetPadButton(0, engine::PadButton::A, false); });
  EXPECT_EQ(clicks, 2) << "pad A submits";
  TapKey(KeyCode::Escape);
  EXPECT_EQ(g_events, (Events{"ok.submit", "ok.submit", "ok.cancel"}));

  _system->SetSendNavigationEvents(false);
  g_events.clear();
  TapKey(KeyCode::Return);
  TapKey(KeyCode::Escape);
  TapKey(KeyCode::DownArrow);
  EXPECT_EQ(clicks, 2);
  EXPECT_EQ(g_events, Events{});
  EXPECT_EQ(_system->currentSelectedGameObject(), &button.gameObject());
  Click({960, 540});
  EXPECT_EQ(clicks, 3) << "pointers still work without navigation events";
}

TEST_F(UiEventSystemTest, ATapShorterThanAFrameStillMovesAndSubmits) {
  // xdotool, scripts and a slow frame deliver press and release inside one frame.
  Button& top = ButtonAt("top", {960, 700});
  Button& bottom = ButtonAt("bottom", {960, 300});
  int clicks = 0;
  bottom.onClick.Connect([&] { ++clicks; });
  top.Select();
  auto tapWithinFrame = [&](KeyCode key) {
    // Press and release both happen before the frame is processed, so the key is already up when
    // the module looks. It has to act on the press made during the frame and not on whether the
    // key is held.
    Frame([&] {
      InputInjector::KeyDown(key);
      InputInjector::KeyUp(key);
    });
    Frame();
  };
  tapWithinFrame(KeyCode::DownArrow);
  EXPECT_EQ(_system->currentSelectedGameObject(), &bottom.gameObject());
  tapWithinFrame(KeyCode::Return);
  EXPECT_EQ(clicks, 1);
}

TEST_F(UiEventSystemTest, HeldMoveRepeatsAfterHalfASecondThenTenTimesPerSecond) {
  GameObject& target = Box(*_canvas, "target", {960, 540});
  // The Recorder takes the move without changing the selection, so the repeats keep arriving at
  // the same object.
  target.AddComponent<Recorder>();
  _system->SetSelectedGameObject(&target);
  g_events.clear();
  Frame([] { InputInjector::KeyDown(KeyCode::RightArrow); }, 0.04f);
  // Repeats are due 0.1 s apart but frames come every 0.04 s, so each one waits for the third
  // frame: 0.52 + 0.12 = 0.64. With the first press this makes 24 frames, the last at 0.92 s,
  // before the next repeat at 1.0 s.
  for (int i = 0; i < 23; ++i) Frame(0.04f);
  // Frame k processes at time (k-1) × 0.04 s: moves at 0, then 0.52 (> 0.5), 0.64, 0.76, 0.88.
  EXPECT_EQ(g_events,
            (Events{"target.move2@0", "target.move2@13", "target.move2@16", "target.move2@19", "target.move2@22"}));
}

TEST_F(UiEventSystemTest, AMoveWhileNothingIsSelectedCanBringTheLastSelectionBack) {
  Button& a = ButtonAt("a", {660, 540});
  // Lies to the right of a, so a right move that went on after reselecting a would end here.
  ButtonAt("b", {960, 540});
  a.Select();
  _system->SetSelectedGameObject(nullptr);
  TapKey(KeyCode::RightArrow);
  EXPECT_EQ(_system->currentSelectedGameObject(), nullptr) << "off by default";
  Frame(1.0f);
  _module->reselectLastSelectedOnMove = true;
  TapKey(KeyCode::RightArrow);
  EXPECT_EQ(_system->currentSelectedGameObject(), &a.gameObject()) << "reselected, not moved on";
}

TEST_F(UiEventSystemTest, APressOnNothingSelectableKeepsTheSelection) {
  Button& a = ButtonAt("a", {660, 540});
  Button& b = ButtonAt("b", {1260, 540});
  Box(*_canvas, "decor", {960, 200});  // a graphic that is not selectable
  a.Select();
  Click({960, 200});
  EXPECT_EQ(_system->currentSelectedGameObject(), &a.gameObject());
  // No graphic lies at this point, so a press on nothing at all is covered as well as one on the
  // decor box.
  Click({100, 1000});
  EXPECT_EQ(_system->currentSelectedGameObject(), &a.gameObject());
  Click({1260, 540});
  EXPECT_EQ(_system->currentSelectedGameObject(), &b.gameObject()) << "a press on a selectable selects it";

  // In this mode the same press on decor clears the selection: b is selected, and the pressed
  // graphic offers nothing selectable in its place.
  _module->pressClearsSelection = engine::PointerInputModule::PressClearsSelection::WhenSelectionDiffers;
  Click({960, 200});
  EXPECT_EQ(_system->currentSelectedGameObject(), nullptr);
}

TEST_F(UiEventSystemTest, ADisabledButtonDoesNotClick) {
  Button& button = ButtonAt("ok", {960, 540});
  int clicks = 0;
  button.onClick.Connect([&] { ++clicks; });
  button.SetInteractable(false);
  Click({960, 540});
  EXPECT_EQ(clicks, 0);
  button.Select();
  TapKey(KeyCode::Return);
  EXPECT_EQ(clicks, 0) << "nor on submit";

  button.SetInteractable(true);
  auto& group = _canvas->AddComponent<engine::CanvasGroup>();
  // The button's own flag is on again, so it is the group on its ancestor alone that blocks it.
  group.SetInteractable(false);
  EXPECT_FALSE(button.IsInteractable());
  Click({960, 540});
  EXPECT_EQ(clicks, 0) << "under a non-interactable group";

  group.SetInteractable(true);
  Click({960, 540});
  EXPECT_EQ(clicks, 1);
}

TEST_F(UiEventSystemTest, TintFollowsTheSelectionState) {
  Button& button = ButtonAt("ok", {960, 540});
  auto* graphic = button.GetComponent<engine::Graphic>();
  graphic->SetColor({1, 0.5f, 1, 1});
  engine::ColorBlock colors;
  colors.highlightedColor = {0.5f, 0.5f, 0.5f, 1};
  // Without a fade the new tint is complete at once. The last check depends on this, as it reads
  // the colour with no frame run after SetInteractable.
  colors.fadeDuration = 0;
  button.SetColors(colors);
  button.SetTargetGraphic(graphic);
  MoveMouse({960, 540});
  EXPECT_EQ(graphic->color(), engine::Color(0.5f, 0.25f, 0.5f, 1)) << "highlight tints the graphic's own colour";
  MoveMouse({10, 10});
  // The tint is applied to the colour set at the start and not to the tinted result, so leaving
  // brings back exactly that colour.
  EXPECT_EQ(graphic->color(), engine::Color(1, 0.5f, 1, 1));
  button.SetInteractable(false);
  // disabledColor was not set above, so the block's default applies: 0.78 grey at half alpha,
  // which gives 0.78 × 0.5 = 0.39 for green.
  EXPECT_EQ(graphic->color(), engine::Color(0.78f, 0.39f, 0.78f, 0.5f));
}

TEST_F(UiEventSystemTest, ReentrantSelectionIsRefused) {
  class Grabby : public engine::Component, public engine::IDeselectHandler {
   public:
    GameObject* other = nullptr;
    // Runs while the switch away from this object is still under way, so the call arrives inside
    // another SetSelectedGameObject.
    void OnDeselect(const engine::BaseEventData&) override { EventSystem::current()->SetSelectedGameObject(other); }
  };
  GameObject& a = Box(*_canvas, "a", {500, 540});
  GameObject& b = Box(*_canvas, "b", {900, 540});
  GameObject& c = Box(*_canvas, "c", {1300, 540});
  a.AddComponent<Grabby>().other = &c;
  _system->SetSelectedGameObject(&a);
  engine::LogCapture log;
  // Deselecting a makes Grabby ask for c. That inner request is refused with an error, and the
  // outer one still completes with b.
  _system->SetSelectedGameObject(&b);
  EXPECT_EQ(_system->currentSelectedGameObject(), &b);
  EXPECT_EQ(log.Count(engine::LogLevel::Error, "Attempting to select c while already selecting an object."), 1);
}

}  // namespace
