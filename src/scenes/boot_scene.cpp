/*
 * Builds the loading scene: a camera, a canvas with one centred translated line, and an object
 * carrying Boot.
 */
#include "app/boot.h"
#include "engine/camera.h"
#include "presentation/localized_text.h"
#include "scenes/game_scenes.h"
#include "toolkit/ui_builder.h"

void BuildBootScene(engine::Scene& scene) {
  engine::GameObject& cameraObject = scene.CreateGameObject("Loading Camera");
  auto& camera = cameraObject.AddComponent<engine::Camera>();
  camera.SetBackgroundColor(ui::palette::Ink);
  camera.SetDepth(-100);

  engine::GameObject& canvas = ui::CreateCanvas(scene, "Loading Canvas", -100);
  ui::TextStyle style;
  style.size = 48;
  style.color = ui::palette::Muted;
  engine::UIText& text = ui::AddText(canvas, "Loading", ui::RectSpec::At({0.5f, 0.5f}, {0, 0}, {800, 80}), "", style);
  text.gameObject().AddComponent<LocalizedText>("LOADING");

  auto& boot = scene.CreateGameObject("Boot").AddComponent<Boot>();
  // Boot receives both objects only after AddComponent returns, so code that runs while the
  // component is being added can't count on these pointers.
  boot._loadingCanvas = &canvas;
  boot._loadingCamera = &cameraObject;
}
