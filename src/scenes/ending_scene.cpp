#include "app/ending_view.h"
#include "game/game.h"
#include "presentation/audio/play_music_on_enable.h"
#include "presentation/localized_text.h"
#include "scenes/game_scenes.h"
#include "toolkit/ui_builder.h"

void BuildEndingScene(engine::Scene& scene) {
  engine::GameObject& canvas = ui::CreateCanvas(scene, "Ending Canvas", 0);
  canvas.AddComponent<EndingView>();
  if (Game* game = Game::Get()) canvas.AddComponent<PlayMusicOnEnable>().musicToPlay = game->musics.storyOutro;
  ui::AddImage(canvas, "Background", ui::RectSpec::Fill(), ui::palette::Ink).SetRaycastTarget(false);
  ui::TextStyle heading;
  heading.size = 110;
  heading.face = engine::FontFace::Bold;
  heading.shadow = true;
  ui::AddText(canvas, "Title", ui::RectSpec::At({0.5f, 0.5f}, {0, 120}, {1600, 140}), "", heading)
      .gameObject()
      .AddComponent<LocalizedText>("ENDING_TITLE");
  ui::TextStyle body;
  body.size = 44;
  body.color = ui::palette::Muted;
  ui::AddText(canvas, "Text", ui::RectSpec::At({0.5f, 0.5f}, {0, -40}, {1500, 200}), "", body)
      .gameObject()
      .AddComponent<LocalizedText>("ENDING_TEXT");
}
