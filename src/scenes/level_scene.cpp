#include "level/level_screen_view.h"
#include "presentation/localized_text.h"
#include "scenes/game_scenes.h"
#include "toolkit/select_on_enable.h"
#include "toolkit/ui_builder.h"

void BuildLevelScene(engine::Scene& scene) {
  engine::GameObject& canvas = ui::CreateCanvas(scene, "Level Canvas", 0);
  ui::AddImage(canvas, "Background", ui::RectSpec::Fill(), {0.20f, 0.17f, 0.24f, 1}).SetRaycastTarget(false);

  engine::GameObject& screenObject = ui::CreateRect(canvas, "Level Screen", ui::RectSpec::Fill());
  auto& screen = screenObject.AddComponent<LevelScreenView>();
  engine::GameObject& content = ui::CreateRect(screenObject, "Content", ui::RectSpec::Fill());
  ui::TextStyle titleStyle;
  titleStyle.size = 80;
  titleStyle.face = engine::FontFace::Bold;
  titleStyle.shadow = true;
  screen.title =
      &ui::AddText(content, "Level Name", ui::RectSpec::At({0.5f, 0.5f}, {0, 120}, {1600, 110}), "", titleStyle);
  ui::TextStyle detailsStyle;
  detailsStyle.size = 44;
  detailsStyle.color = ui::palette::Muted;
  screen.details =
      &ui::AddText(content, "Details", ui::RectSpec::At({0.5f, 0.5f}, {0, 10}, {1600, 70}), "", detailsStyle);

  ui::TextStyle hintStyle;
  hintStyle.size = 30;
  hintStyle.color = ui::palette::Muted;
  hintStyle.alignment = engine::TextAnchor::LowerLeft;
  ui::AddText(content, "Pause Hint", {{0, 0}, {0, 0}, {0, 0}, {40, 30}, {800, 50}}, "", hintStyle)
      .gameObject()
      .AddComponent<LocalizedText>("LEVEL_PAUSE_HINT");

  // The pause menu, hidden until the level pauses.
  engine::GameObject& pauseObject = ui::CreateRect(canvas, "Pause", ui::RectSpec::Fill());
  auto& pause = pauseObject.AddComponent<ViewPause>();
  engine::GameObject& panel = ui::CreateRect(pauseObject, "Panel", ui::RectSpec::Fill());
  ui::AddImage(panel, "Dim", ui::RectSpec::Fill(), {0, 0, 0, 0.55f});
  ui::AddImage(panel, "Box", ui::RectSpec::At({0.5f, 0.5f}, {0, 0}, {700, 520}), ui::palette::Panel);
  ui::TextStyle pauseTitle;
  pauseTitle.size = 64;
  pauseTitle.face = engine::FontFace::Bold;
  ui::AddText(panel, "Title", ui::RectSpec::At({0.5f, 0.5f}, {0, 170}, {640, 90}), "", pauseTitle)
      .gameObject()
      .AddComponent<LocalizedText>("PAUSE_TITLE");
  engine::UIText* resumeLabel = nullptr;
  auto& resume = ui::AddMenuButton(panel, "Resume", ui::RectSpec::At({0.5f, 0.5f}, {0, 30}, {520, 96}), "",
                                   Zarn::ButtonID::RESUME, &resumeLabel);
  resumeLabel->gameObject().AddComponent<LocalizedText>("BTN_RESUME");
  engine::UIText* mapLabel = nullptr;
  auto& toMap = ui::AddMenuButton(panel, "Back To Map", ui::RectSpec::At({0.5f, 0.5f}, {0, -100}, {520, 96}), "",
                                  Zarn::ButtonID::BACK_TO_MAP, &mapLabel);
  mapLabel->gameObject().AddComponent<LocalizedText>("BTN_BACK_TO_MAP");
  ui::LinkInOrder({&resume, &toMap}, /*vertical=*/true, /*loop=*/false);
  resume.gameObject().AddComponent<Zarn::SelectOnEnable>();
  panel.SetActive(false);
  screen.pauseView = &pause;

  scene.HideRootsWhenBuilt();
}
