#include "engine/camera.h"
#include "engine/ui/event_system.h"
#include "game/game.h"
#include "platform_input/desktop_input_module.h"
#include "scenes/game_scenes.h"
#include "toolkit/fade_view.h"
#include "toolkit/ui_builder.h"

void BuildGlobalScene(engine::Scene& scene) {
  scene.CreateGameObject("Game").AddComponent<Game>();

  engine::GameObject& events = scene.CreateGameObject("EventSystem");
  events.AddComponent<engine::EventSystem>();
  events.AddComponent<DesktopInputModule>();

  auto& camera = scene.CreateGameObject("Main Camera").AddComponent<engine::Camera>();
  camera.SetBackgroundColor(ui::palette::Ink);

  // The state machine's transition: a black picture faded over everything.
  engine::GameObject& fadeObject = scene.CreateGameObject("Fade");
  auto& fade = fadeObject.AddComponent<Zarn::FadeView>();
  engine::GameObject& fadeCanvas = ui::CreateCanvas(fadeObject, "Fade Canvas", 1000);
  engine::UIImage& cover = ui::AddImage(fadeCanvas, "Cover", ui::RectSpec::Fill(), {0, 0, 0, 0});
  cover.SetRaycastTarget(false);
  fadeCanvas.SetActive(false);
  fade.canvas = &fadeCanvas;
  fade.image = &cover;
  fade.fadeDuration = 0.35f;
}
