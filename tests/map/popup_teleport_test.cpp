/*
 * Builds a teleport popup with three locked destinations, unlocks one and checks which button ids
 * reach a listener on the global dispatcher. Each button gets its id, label and text colour before
 * Collect runs on the buttons' root, and is addressed by its index from then on.
 */
#include "map/popup_teleport.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "foundation/event_bridges.h"
#include "foundation/event_dispatcher.h"
#include "toolkit/selected_text_color.h"

namespace {

struct Heard {
  std::vector<std::string> ids;
  void OnButton(ButtonEvent e) { ids.push_back(e.id()); }
};

TEST(PopupTeleportTest, UnlockedDestinationsSendTheirIdAndLockAllPutsThemBack) {
  engine::Engine engine;
  engine::GameObject& root = engine::CreateGameObject("Teleport");
  engine::GameObject& content = root.CreateChild("Content");
  engine::GameObject& buttons = content.CreateChild("Buttons");
  for (int i = 0; i < 3; ++i) {
    engine::GameObject& b = buttons.CreateChild("Destination " + std::to_string(i));
    auto& button = b.AddComponent<engine::Button>();
    button.SetInteractable(false);
    b.AddComponent<ButtonEventDispatcher>().id = "tp" + std::to_string(i);
    auto& label = b.CreateChild("Label").AddComponent<engine::UIText>();
    label.SetText("???");
    b.AddComponent<Zarn::SelectedTextColor>().text = &label;
  }
  auto& popup = root.AddComponent<PopupTeleport>();
  popup.buttonsRoot = &buttons;
  popup.Collect();
  Heard heard;
  Zarn::EventDispatcher::global.AddListener<ButtonEvent>(&heard, &Heard::OnButton);

  popup.Unlock(1, "Plains");
  EXPECT_TRUE(popup.button(1)->interactable());
  EXPECT_FALSE(popup.button(0)->interactable());
  popup.Select(1);
  popup.SubmitCurrentSelection();
  popup.Select(0);
  popup.SubmitCurrentSelection();  // locked: nothing
  // Two submits leave one id: destination 1 sends the "tp1" given to its dispatcher, and
  // destination 0 was never unlocked.
  EXPECT_EQ(heard.ids, (std::vector<std::string>{"tp1"}));

  popup.LockAll();
  EXPECT_FALSE(popup.button(1)->interactable());
  EXPECT_EQ(popup.button(1)->gameObject().Find("Label")->GetComponent<engine::UIText>()->text(), "???");
  // The dispatcher is global and holds a pointer to a local, so the listener has to go before
  // heard does.
  Zarn::EventDispatcher::global.RemoveListener<ButtonEvent>(&heard, &Heard::OnButton);
}

}  // namespace
