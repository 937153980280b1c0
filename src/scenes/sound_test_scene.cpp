/*
 * Fills one canvas with a grid of buttons, first one for each entry in the audio event registry,
 * then one for each music track, then a stop button. A shared slot counter, advanced by the place
 * lambda, decides where the next button goes, so the order of the calls is the layout. Without an
 * effects manager, registry or game, that group is left out.
 */
#include "engine/scene.h"
#include "game/game.h"
#include "presentation/audio/audio_event_manager.h"
#include "presentation/audio/music_manager.h"
#include "scenes/game_scenes.h"
#include "toolkit/menu_button.h"
#include "toolkit/ui_builder.h"

// Every sound event and every music track on a button, to hear them one by one. Opened in a
// development build by the "config" line scene:sound_test.
void BuildSoundTestScene(engine::Scene& scene) {
  engine::GameObject& canvas = ui::CreateCanvas(scene, "Sound Test Canvas", 0);
  ui::AddImage(canvas, "Background", ui::RectSpec::Fill(), ui::palette::Ink).SetRaycastTarget(false);
  ui::TextStyle heading;
  heading.size = 56;
  heading.face = engine::FontFace::Bold;
  ui::AddText(canvas, "Heading", ui::RectSpec::At({0.5f, 1}, {0, -60}, {1800, 80}), "Sound test", heading);

  constexpr float kWidth = 290, kHeight = 48, kGap = 8, kLeft = 40, kTop = 150;
  constexpr int kColumns = 6;
  int slot = 0;
  auto place = [&](const std::string& label) -> Zarn::MenuButton& {
    const int column = slot % kColumns, row = slot / kColumns;
    ++slot;
    // The x is the button's middle: column 1 gives 40 + 298 + 145 = 483. The y is negative because
    // rows run down from the canvas's top edge.
    const engine::Vec2 at{kLeft + column * (kWidth + kGap) + kWidth / 2, -(kTop + row * (kHeight + kGap))};
    engine::UIText* text = nullptr;
    Zarn::MenuButton& button = ui::AddMenuButton(canvas, label, ui::RectSpec::At({0, 1}, at, {kWidth, kHeight}), label,
                                                 Zarn::ButtonID::NONE, &text);
    if (text != nullptr) text->SetFontSize(26);
    return button;
  };

  if (AudioEventManager* effects = AudioEventManager::Get(); effects != nullptr && effects->eventRegistry) {
    for (const AudioEventRegistry::Item& item : effects->eventRegistry->eventList) {
      std::string id = item.ID;
      place(id).onClick.Connect([id] { AudioEventManager::PlayEvent(id); });
    }
  }
  // Rounds up to a full row, then skips one: 14 effects fill rows 0 to 2, so slot becomes 18 + 6 =
  // 24, the start of row 4.
  slot = (slot + kColumns - 1) / kColumns * kColumns + kColumns;  // a blank row before the music
  if (Game* game = Game::Get()) {
    for (const engine::AudioClipRef& track : game->musics.AllTracks()) {
      place("music: " + track->name()).onClick.Connect([track] {
        if (MusicManager* music = MusicManager::Get()) music->PlayMusic(track);
      });
    }
  }
  place("stop music").onClick.Connect([] {
    if (MusicManager* music = MusicManager::Get()) music->StopMusic();
  });
}
