/*
 * Checks how a controller moves an index through a list model when its view asks for the next or
 * previous entry. The requests are invoked on the view's own signals, and the results are read
 * from the controller's index, the label text and the announced changes.
 */
#include "toolkit/list_value_controller.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/game_object.h"

namespace {

// Names are returned by reference into the vector, and the index is not checked.
class Names : public IListModel {
 public:
  std::vector<std::string> names{"a", "b", "c"};
  int GetCount() const override { return static_cast<int>(names.size()); }
  const std::string& GetName(int index) const override { return names[static_cast<size_t>(index)]; }
};

TEST(ListValueController, MovesWrapOnLoopingViewsAndStopAtTheEndsOtherwise) {
  engine::Engine engine;
  engine::GameObject& row = engine::CreateGameObject("Row");
  auto& view = row.AddComponent<ListValueView>();
  view.label = &row.CreateChild("Label").AddComponent<engine::UIText>();
  Names names;
  ListValueController controller;
  controller.SetModel(&names);
  controller.SetView(&view);
  std::vector<std::string> heard;  // the announced index, with the one stored at that moment
  // Recording both values pins the order: the signal fires before the new index is stored, so a
  // wrap from the last entry is heard as "0 from 2".
  controller.onIndexChanged.Connect(
      [&](int index) { heard.push_back(std::to_string(index) + " from " + std::to_string(controller.index())); });

  struct Case {
    bool loop;
    int from;
    bool next;
    int to;
  };
  const Case cases[] = {
      {true, 2, true, 0},  {true, 0, false, 2},  {true, 1, true, 2},
      {false, 2, true, 2}, {false, 0, false, 0}, {false, 1, false, 0},
  };
  for (const Case& c : cases) {
    view.loop = c.loop;
    controller.SetIndex(c.from);
    heard.clear();
    // The view's requests (arrow clicks, left and right moves) drive the controller.
    if (c.next) {
      view.onNext.Invoke();
    } else {
      view.onPrevious.Invoke();
    }
    EXPECT_EQ(controller.index(), c.to) << c.loop << " " << c.from << " " << c.next;
    EXPECT_EQ(view.label->text(), names.names[static_cast<size_t>(c.to)]);
    // A move stopped at an end leaves the index alone and must announce nothing.
    const bool moved = c.to != c.from;
    EXPECT_EQ(heard, moved ? std::vector<std::string>{std::to_string(c.to) + " from " + std::to_string(c.from)}
                           : std::vector<std::string>{});
  }
  heard.clear();
  // With three names, 9 is clamped to the last index, 2.
  controller.SetIndex(9);
  EXPECT_EQ(controller.index(), 2) << "kept inside the list";
  EXPECT_TRUE(heard.empty()) << "setting is not a change the player made";
}

}  // namespace
