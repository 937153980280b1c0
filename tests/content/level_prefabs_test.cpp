/*
 * Checks that instantiating the level screen gives a new copy each time and hands the level camera
 * to the canvases directly below its root.
 */
#include "content/level_prefabs.h"

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/ui/canvas.h"

namespace {

TEST(LevelPrefabs, EachInstanceDrawsItsTopCanvasesWithTheLevelCamera) {
  engine::Engine engine;
  auto& camera = engine::CreateGameObject("Level Camera").AddComponent<engine::Camera>();
  auto& prefabs = engine::CreateGameObject("Prefabs").AddComponent<LevelPrefabs>();
  prefabs.levelCamera = &camera;
  // The builder fills each new root with three cases: a canvas directly below it, a child without
  // a canvas, which must be passed over, and a canvas one level deeper.
  prefabs.rootPrefab = {"Level Screen", [](engine::GameObject& root) {
                          root.CreateChild("HUD").AddComponent<engine::Canvas>();
                          root.CreateChild("Grid");
                          root.CreateChild("Popups").CreateChild("Inner").AddComponent<engine::Canvas>();
                        }};
  EXPECT_EQ(LevelPrefabs::Get(), &prefabs);

  engine::GameObject* first = prefabs.InstantiateMainPrefab();
  engine::GameObject* second = prefabs.InstantiateMainPrefab();
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, first) << "a fresh screen per level load";
  auto* hud = first->FindChild("HUD")->GetComponent<engine::Canvas>();
  EXPECT_EQ(hud->worldCamera(), &camera);
  EXPECT_EQ(hud->renderMode(), engine::Canvas::RenderMode::ScreenSpaceCamera);
  // Found by its path, since it is not a direct child; without a camera it shows that the search
  // does not go deeper.
  auto* inner = first->Find("Popups/Inner")->GetComponent<engine::Canvas>();
  EXPECT_EQ(inner->worldCamera(), nullptr) << "only direct children of the root";
}

}  // namespace
