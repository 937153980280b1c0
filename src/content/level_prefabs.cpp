/*
 * Creates the level screen from its template, in the supplier's own scene when it has one, and
 * points the canvases directly under the root at the level camera. Canvases nested deeper keep the
 * settings of the template.
 */
#include "content/level_prefabs.h"

#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/ui/canvas.h"

engine::GameObject* LevelPrefabs::InstantiateMainPrefab() {
  if (!rootPrefab.valid()) {
    engine::Log::Error("The level screen has no template.");
    return nullptr;
  }
  engine::Scene* scene = gameObject().scene();
  engine::GameObject& root =
      scene != nullptr ? engine::Instantiate(rootPrefab, *scene) : engine::Instantiate(rootPrefab);
  for (int i = 0; i < root.childCount(); ++i) {
    if (auto* canvas = root.child(i)->GetComponent<engine::Canvas>()) {
      canvas->SetRenderMode(engine::Canvas::RenderMode::ScreenSpaceCamera);
      canvas->SetWorldCamera(levelCamera.get());
    }
  }
  return &root;
}
