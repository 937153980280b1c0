#include "app/view_intro.h"
#include "foundation/event_dispatcher.h"
#include "foundation/game_events.h"
#include "game/game.h"
#include "presentation/audio/play_music_on_enable.h"
#include "presentation/localized_text.h"
#include "scenes/game_scenes.h"
#include "toolkit/select_on_enable.h"
#include "toolkit/ui_builder.h"

void BuildIntroScene(engine::Scene& scene) {
  engine::GameObject& canvas = ui::CreateCanvas(scene, "Intro Canvas", 0);
  canvas.AddComponent<ViewIntro>();
  if (Game* game = Game::Get()) canvas.AddComponent<PlayMusicOnEnable>().musicToPlay = game->musics.storyIntro;
  ui::AddImage(canvas, "Background", ui::RectSpec::Fill(), ui::palette::Ink).SetRaycastTarget(false);

  ui::TextStyle heading;
  heading.size = 84;
  heading.face = engine::FontFace::Bold;
  heading.shadow = true;
  ui::AddText(canvas, "Heading", ui::RectSpec::At({0.5f, 1}, {0, -200}, {1600, 120}), "", heading)
      .gameObject()
      .AddComponent<LocalizedText>("INTRO_CHOOSE_HERO");

  // TODO(intro): the hero choice screen; for now one button per hero starts the game with it.
  engine::UIText* boyLabel = nullptr;
  auto& boy = ui::AddMenuButton(canvas, "Hero Boy", ui::RectSpec::At({0.5f, 0.5f}, {-300, -40}, {460, 120}), "",
                                Zarn::ButtonID::NONE, &boyLabel);
  boyLabel->gameObject().AddComponent<LocalizedText>("HERO_BOY");
  boy.onClick.Connect([] { Zarn::EventDispatcher::global.Send(PlayEvent(Gender::Man)); });
  engine::UIText* girlLabel = nullptr;
  auto& girl = ui::AddMenuButton(canvas, "Hero Girl", ui::RectSpec::At({0.5f, 0.5f}, {300, -40}, {460, 120}), "",
                                 Zarn::ButtonID::NONE, &girlLabel);
  girlLabel->gameObject().AddComponent<LocalizedText>("HERO_GIRL");
  girl.onClick.Connect([] { Zarn::EventDispatcher::global.Send(PlayEvent(Gender::Woman)); });
  ui::LinkInOrder({&boy, &girl}, /*vertical=*/false, /*loop=*/false);
  boy.gameObject().AddComponent<Zarn::SelectOnEnable>();
}
