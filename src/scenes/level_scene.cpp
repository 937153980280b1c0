#include "content/level_prefabs.h"
#include "engine/camera.h"
#include "scenes/game_scenes.h"
#include "scenes/level_templates.h"

// The level scene holds only the supplier of the level screen and its camera: the screen itself
// is built from the template at every level load and destroyed at unload.
void BuildLevelScene(engine::Scene& scene) {
  engine::GameObject& cameraObject = scene.CreateGameObject("Level Camera");
  auto& camera = cameraObject.AddComponent<engine::Camera>();
  camera.SetBackgroundColor({0.20f, 0.17f, 0.24f, 1});
  // The level screen's background always covers the whole picture (the biome's picture, or a
  // plain colour without one): clearing first would fill every pixel twice.
  camera.SetClears(false);
  engine::GameObject& prefabsObject = scene.CreateGameObject("Level Prefabs");
  auto& prefabs = prefabsObject.AddComponent<LevelPrefabs>();
  prefabs.levelCamera = &camera;
  prefabs.rootPrefab = LevelScreenTemplate();
  prefabs.monsterTemplate = [](std::string_view id) { return MonsterTemplate(id); };
  scene.HideRootsWhenBuilt();
}
