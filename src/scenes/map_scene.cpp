#include "map/map_level_list_view.h"
#include "presentation/localized_text.h"
#include "scenes/game_scenes.h"
#include "toolkit/ui_builder.h"

void BuildMapScene(engine::Scene& scene) {
  engine::GameObject& canvas = ui::CreateCanvas(scene, "Map Canvas", 0);
  ui::AddImage(canvas, "Background", ui::RectSpec::Fill(), {0.14f, 0.24f, 0.20f, 1}).SetRaycastTarget(false);

  ui::TextStyle heading;
  heading.size = 72;
  heading.face = engine::FontFace::Bold;
  heading.shadow = true;
  ui::AddText(canvas, "Heading", ui::RectSpec::At({0.5f, 1}, {0, -110}, {1600, 110}), "", heading)
      .gameObject()
      .AddComponent<LocalizedText>("MAP_TITLE");

  engine::GameObject& viewObject = ui::CreateRect(canvas, "Level List", ui::RectSpec::Fill());
  auto& view = viewObject.AddComponent<MapLevelListView>();
  view.listRoot = &ui::CreateRect(viewObject, "Entries", {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -230}, {1400, 700}});

  engine::UIText* backLabel = nullptr;
  ui::AddMenuButton(canvas, "Back", {{0, 0}, {0, 0}, {0, 0}, {40, 40}, {300, 84}}, "", Zarn::ButtonID::BACK,
                    &backLabel);
  backLabel->gameObject().AddComponent<LocalizedText>("BTN_BACK");

  scene.HideRootsWhenBuilt();
}
