/*
 * Checks the components that turn engine input into events on the global dispatcher, and the one
 * that turns an event into an object's activation. Heard listens on that dispatcher and records
 * what arrives, so a test clicks or sends and then compares the recorded lists. Because the
 * dispatcher outlives each test, listeners have to be gone when the test ends.
 */
#include "foundation/event_bridges.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "foundation/event_dispatcher.h"

namespace {

using Zarn::EventDispatcher;

// Hears the events the bridges send, for the lifetime of a test.
struct Heard {
  std::vector<std::string> buttons;
  std::vector<int> coins;
  std::vector<ItemID> items;
  void OnButton(ButtonEvent e) { buttons.push_back(e.id()); }
  void OnCoin(GiveCoinEvent e) { coins.push_back(e.count); }
  void OnItem(GiveItemEvent e) { items.push_back(e.itemID); }

  // The dispatcher is given this object's address. The destructor must remove the same three pairs
  // of receiver and handler, or a later send would call into a dead object.
  Heard() {
    EventDispatcher::global.AddListener<ButtonEvent>(this, &Heard::OnButton);
    EventDispatcher::global.AddListener<GiveCoinEvent>(this, &Heard::OnCoin);
    EventDispatcher::global.AddListener<GiveItemEvent>(this, &Heard::OnItem);
  }
  ~Heard() {
    EventDispatcher::global.RemoveListener<ButtonEvent>(this, &Heard::OnButton);
    EventDispatcher::global.RemoveListener<GiveCoinEvent>(this, &Heard::OnCoin);
    EventDispatcher::global.RemoveListener<GiveItemEvent>(this, &Heard::OnItem);
  }
};

class EventBridgesTest : public ::testing::Test {
 protected:
  engine::Engine engine;
  // Declared after the engine, so it is destroyed first and no longer listens while the engine
  // shuts down.
  Heard heard;
};

TEST_F(EventBridgesTest, ButtonClicksBecomeButtonEvents) {
  engine::Template tpl{"tp", [](engine::GameObject& root) {
                         // The dispatcher is added before the button, so the clicks below get
                         // through only if it looks for the button after the template function has
                         // added both.
                         root.AddComponent<ButtonEventDispatcher>().id = "tp3";
                         root.AddComponent<engine::Button>();
                       }};
  engine::GameObject& o = engine::Instantiate(tpl);
  auto* button = o.GetComponent<engine::Button>();
  button->onClick.Invoke();
  button->onClick.Invoke();
  EXPECT_EQ(heard.buttons, (std::vector<std::string>{"tp3", "tp3"}));

  engine::Destroy(o.GetComponent<ButtonEventDispatcher>());
  // Destroy is followed by a tick so that the removal has taken effect before the next click.
  engine.Tick(0.016f);
  button->onClick.Invoke();  // the button outlives the dispatcher
  EXPECT_EQ(heard.buttons.size(), 2u);
}

TEST_F(EventBridgesTest, MissingButtonIsReported) {
  engine::LogCapture log;
  // Added directly to a live object, the component looks for its button at once, so the warning is
  // there without a tick.
  engine::CreateGameObject("lonely").AddComponent<ButtonEventDispatcher>();
  EXPECT_EQ(log.Count(engine::LogLevel::Warning, "ButtonEventDispatcher on \"lonely\" has no button to listen to."), 1);
}

TEST_F(EventBridgesTest, EnableOnEventActivatesOnTheExactIdWhileEnabled) {
  engine::GameObject& target = engine::CreateGameObject("target");
  target.SetActive(false);
  auto& enabler = engine::CreateGameObject("enabler").AddComponent<EnableOnEvent>();
  enabler.eventID = "TELEPORT_DONE";
  enabler.objectToEnable = &target;

  EventDispatcher::global.Send(Zarn::GameEvent("teleport_done"));
  EXPECT_FALSE(target.activeSelf()) << "case-sensitive";
  enabler.SetEnabled(false);
  EventDispatcher::global.Send(Zarn::GameEvent("TELEPORT_DONE"));
  EXPECT_FALSE(target.activeSelf()) << "not listening while disabled";
  enabler.SetEnabled(true);
  EventDispatcher::global.Send(Zarn::GameEvent("TELEPORT_DONE"));
  EXPECT_TRUE(target.activeSelf());

  engine::DestroyImmediate(&enabler.gameObject());
  // DestroyImmediate needs no tick. The count covers the whole global dispatcher, so a listener
  // left behind by another test would fail here too.
  EXPECT_EQ(EventDispatcher::global.ListenerCount<Zarn::GameEvent>(), 0);
}

TEST_F(EventBridgesTest, ClicksGiveCoinsAndItems) {
  engine::GameObject& o = engine::CreateGameObject("cheats");
  auto& coin = o.AddComponent<GiveCoin>();
  auto& item = o.AddComponent<GiveItem>();
  item.itemID = ItemID::Thunder;
  engine::PointerEventData click;
  // Clicked before count is assigned, so the first recorded value, 3, is the component's default.
  coin.OnPointerClick(click);
  coin.count = 50;
  coin.OnPointerClick(click);
  item.OnPointerClick(click);
  EXPECT_EQ(heard.coins, (std::vector<int>{3, 50}));
  EXPECT_EQ(heard.items, std::vector<ItemID>{ItemID::Thunder});
}

}  // namespace
