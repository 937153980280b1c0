#include "app/achievement_toast.h"
#include "app/save_warning_view.h"
#include "content/drop_rates.h"
#include "engine/audio/audio.h"
#include "engine/camera.h"
#include "engine/ui/event_system.h"
#include "game/game.h"
#include "map/camera_effects.h"
#include "platform_input/desktop_input_module.h"
#include "presentation/audio/audio_event_manager.h"
#include "presentation/audio/audio_source_pool.h"
#include "presentation/audio/game_audio_mixer.h"
#include "presentation/audio/music_manager.h"
#include "presentation/cam_effect_fade.h"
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
  game.dropRates = DropRates::Load();
  // Only the title's track now: it is the first one heard. The others load in the background
  // when they are asked for, while the previous one fades out.
  if (game.musics.title) engine::Audio::backend().PreloadMusic(*game.musics.title);

  engine::GameObject& events = scene.CreateGameObject("EventSystem");
  events.AddComponent<engine::EventSystem>();
  events.AddComponent<DesktopInputModule>();

  engine::GameObject& cameraObject = scene.CreateGameObject("Main Camera");
  auto& camera = cameraObject.AddComponent<engine::Camera>();
  camera.SetBackgroundColor(ui::palette::Ink);
  // The map's shop and teleport effects: a fade and a zoom played on the camera.
  cameraObject.AddComponent<CamEffectFade>();
  cameraObject.AddComponent<CameraEffects>();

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

  // Over everything, the fade included: a save that fails must be seen on every screen. It
  // catches no clicks, so the game stays playable under it.
  engine::GameObject& warningObject = scene.CreateGameObject("Save Warning");
  auto& warning = warningObject.AddComponent<SaveWarningView>();
  engine::GameObject& warningCanvas = ui::CreateCanvas(warningObject, "Save Warning Canvas", 1100);
  ui::RectSpec band{{0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -24}, {1640, 120}};
  engine::UIImage& panel = ui::AddImage(warningCanvas, "Band", band, {0.45f, 0.08f, 0.06f, 0.94f});
  panel.SetRaycastTarget(false);
  ui::TextStyle style;
  style.size = 34;
  style.face = engine::FontFace::Bold;
  engine::UIText& message = ui::AddText(panel.gameObject(), "Message", ui::RectSpec::Fill(16), "", style);
  message.SetRaycastTarget(false);
  warningCanvas.SetActive(false);
  warning.message = &message;

  // Achievement notices, in the top right corner, narrow enough to stay clear of the screens'
  // centred ribbons (the widest reaches x = 1370 of 1920), over every screen
  // and the fade but under a save warning; they never take a pointer press.
  engine::GameObject& toastCanvas = ui::CreateCanvas(scene, "Toast Canvas", 1050);
  auto& toast = toastCanvas.AddComponent<AchievementToast>();
  engine::GameObject& toastPanel =
      screens::AddFrame(toastCanvas, "Toast", {{1, 1}, {1, 1}, {1, 1}, {-24, toast.shownY}, {500, 170}},
                        screens::Sprite("Sprites/Ui/panel_dark"));
  screens::AddPicture(toastPanel, "Icon", {{0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, {56, 0}, {60, 60}},
                      screens::Sprite("Sprites/Ui/check"), true);
  ui::TextStyle heading;
  heading.size = 22;
  heading.face = engine::FontFace::Bold;
  heading.color = ui::palette::Accent;
  heading.alignment = engine::TextAnchor::MiddleLeft;
  screens::AddTranslated(toastPanel, "Heading", {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {100, 54}, {376, 28}}, "ACH_UNLOCKED",
                         heading);
  ui::TextStyle name = heading;
  name.size = 34;
  name.color = ui::palette::Paper;
  toast.nameText = &ui::AddText(toastPanel, "Name", {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {100, 18}, {376, 42}}, "", name)
                        .gameObject()
                        .AddComponent<LocalizedText>();
  ui::TextStyle description = heading;
  description.size = 22;
  description.face = engine::FontFace::Regular;
  description.color = ui::palette::Muted;
  toast.descriptionText =
      &ui::AddText(toastPanel, "Description", {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {100, -40}, {376, 60}}, "", description)
           .gameObject()
           .AddComponent<LocalizedText>();
  toast.panel = &toastPanel;
  toastPanel.SetActive(false);
}
