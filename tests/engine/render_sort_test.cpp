/*
 * Checks the order in which world renderers are collected for drawing, from back to front. The
 * sorting layer's place in the list decides first, then the order number, then creation. Each test
 * adds named renderers and compares the collected names, so a wrong order reads directly from the
 * failure. The layer list is global and is set before and emptied after each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/render/sorting_layers.h"
#include "engine/render/sprite_renderer.h"

namespace {

using engine::SortingLayers;
using engine::SpriteRenderer;

class RenderSortTest : public ::testing::Test {
 protected:
  void SetUp() override { SortingLayers::Set({"Background", "Default", "Grid", "Effects"}); }
  void TearDown() override { SortingLayers::Set({}); }

  SpriteRenderer& Add(const char* name, const char* layer, int order) {
    auto& r = engine::CreateGameObject(name).AddComponent<SpriteRenderer>();
    r.SetSortingLayerName(layer);
    r.SetSortingOrder(order);
    return r;
  }
  std::vector<std::string> DrawOrder() {
    std::vector<engine::WorldRenderer*> list;
    engine::WorldRenderer::CollectInDrawOrder(list);
    std::vector<std::string> names;
    for (auto* r : list) names.push_back(r->gameObject().name());
    return names;
  }
  engine::Engine engine;
};

// Effects is the last layer, so "fx" ends up on top in spite of its order of -5, and "back" stays
// lowest in spite of 10. "grid1a" and "grid1b" tie on layer and order, so the one created first
// comes first.
TEST_F(RenderSortTest, LayerThenOrderThenCreation) {
  Add("fx", "Effects", -5);
  Add("grid2", "Grid", 1);
  Add("grid1a", "Grid", 0);
  Add("back", "Background", 10);
  Add("grid1b", "Grid", 0);
  Add("plain", "Default", 0);
  EXPECT_EQ(DrawOrder(), (std::vector<std::string>{"back", "plain", "grid1a", "grid1b", "grid2", "fx"}));
}

TEST_F(RenderSortTest, DisabledAndInactiveRenderersAreNotDrawn) {
  auto& a = Add("a", "Grid", 0);
  auto& b = Add("b", "Grid", 0);
  Add("c", "Grid", 0);
  // The two ways of hiding differ: one disables the component, the other deactivates its whole
  // object.
  a.SetEnabled(false);
  b.gameObject().SetActive(false);
  EXPECT_EQ(DrawOrder(), (std::vector<std::string>{"c"}));
  b.gameObject().SetActive(true);
  // Once active again, "b" returns to its old place ahead of "c" rather than to the end.
  EXPECT_EQ(DrawOrder(), (std::vector<std::string>{"b", "c"}));
}

TEST_F(RenderSortTest, UnknownLayerWarnsAndDrawsOnDefault) {
  // The capture must exist before Add, because the warning comes while the layer name is being
  // set.
  engine::LogCapture log;
  auto& r = Add("lost", "Nowhere", 0);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning, "Unknown sorting layer \"Nowhere\", drawn on Default."), 1);
  EXPECT_EQ(r.sortingLayerIndex(), SortingLayers::Find("Default"));
  Add("grid", "Grid", -100);
  Add("back", "Background", 100);
  EXPECT_EQ(DrawOrder(), (std::vector<std::string>{"back", "lost", "grid"}));
}

TEST_F(RenderSortTest, DefaultAlwaysExistsAndRenamedListsRefreshRenderers) {
  auto& r = Add("r", "Effects", 0);
  // The new list lacks Default, which is then put in front. Effects moves from index 3 to 1, and
  // the existing renderer must follow without its layer name being set again.
  SortingLayers::Set({"Effects", "Background"});
  EXPECT_EQ(SortingLayers::names(), (std::vector<std::string>{"Default", "Effects", "Background"}));
  EXPECT_EQ(r.sortingLayerIndex(), 1);
}

}  // namespace
