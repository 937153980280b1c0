#include "app/achievement_toast.h"
#include "engine/audio/audio.h"
#include "engine/camera.h"
#include "engine/ui/event_system.h"
#include "game/game.h"
#include "platform_input/desktop_input_module.h"
#include "presentation/audio/audio_event_manager.h"
#include "presentation/audio/audio_source_pool.h"
#include "presentation/audio/game_audio_mixer.h"
#include "presentation/audio/music_manager.h"
#include "presentation/localized_text.h"
#include "scenes/game_scenes.h"
#include "scenes/screen_parts.h"
#include "toolkit/fade_view.h"
#include "toolkit/menu_sounds.h"
#include "toolkit/ui_builder.h"

void BuildGlobalScene(engine::Scene& scene) {
  Game& game = scene.CreateGameObject("Game").AddComponent<Game>();

  // Sound: the mixer's groups and snapshots, the effects and their pooled sources, the music.
  GameAudioMixer::EnsureLoaded();
  engine::AudioMixer& mixer = engine::Audio::mixer();
  engine::GameObject& audio = scene.CreateGameObject("Audio");
  auto& pool = audio.AddComponent<AudioSourcePool>();
  auto& effects = audio.AddComponent<AudioEventManager>();
  audio.AddComponent<Zarn::MenuSounds>();
  effects.audioSourcePool = &pool;
  effects.defaultMixerGroup = mixer.FindGroup("Voice");
  auto& music = scene.CreateGameObject("Music").AddComponent<MusicManager>();
  music.mixerGroup = mixer.FindGroup("Music");
  game.musics = Musics::LoadResource();
  // The title's track first: it is the first one heard.
  for (const engine::AudioClipRef& track : game.musics.AllTracks()) engine::Audio::backend().PreloadMusic(*track);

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

  // Achievement notices, over every screen and the fade; they never take a pointer press.
  engine::GameObject& toastCanvas = ui::CreateCanvas(scene, "Toast Canvas", 1100);
  auto& toast = toastCanvas.AddComponent<AchievementToast>();
  engine::GameObject& panel =
      screens::AddFrame(toastCanvas, "Toast", {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, toast.shownY}, {940, 150}},
                        screens::Sprite("Sprites/Ui/panel_dark"));
  screens::AddPicture(panel, "Icon", {{0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, {80, 0}, {72, 72}},
                      screens::Sprite("Sprites/Ui/check"), true);
  ui::TextStyle heading;
  heading.size = 24;
  heading.face = engine::FontFace::Bold;
  heading.color = ui::palette::Accent;
  heading.alignment = engine::TextAnchor::MiddleLeft;
  screens::AddTranslated(panel, "Heading", {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {140, 40}, {760, 32}}, "ACH_UNLOCKED",
                         heading);
  ui::TextStyle name = heading;
  name.size = 36;
  name.color = ui::palette::Paper;
  toast.nameText = &ui::AddText(panel, "Name", {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {140, 2}, {760, 44}}, "", name)
                        .gameObject()
                        .AddComponent<LocalizedText>();
  ui::TextStyle description = heading;
  description.size = 26;
  description.face = engine::FontFace::Regular;
  description.color = ui::palette::Muted;
  toast.descriptionText =
      &ui::AddText(panel, "Description", {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {140, -40}, {760, 36}}, "", description)
           .gameObject()
           .AddComponent<LocalizedText>();
  toast.panel = &panel;
  panel.SetActive(false);
}
