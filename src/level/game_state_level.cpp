#include "level/game_state_level.h"

#include "content/level_display_name.h"
#include "engine/format.h"
#include "engine/localization.h"
#include "engine/log.h"
#include "engine/time.h"
#include "foundation/event_dispatcher.h"
#include "game/game.h"
#include "level/level_screen_view.h"
#include "persistence/player_prefs_save.h"
#include "presentation/audio/music_manager.h"
#include "presentation/view.h"

void GameStateLevel::DeclareInjections(Injector& in) {
  in.Inject(screen);
  in.Inject(pauseView);
}

void GameStateLevel::Setup(const std::any& arg1) {
  if (const auto* inputs = std::any_cast<GameStateLevelInputs>(&arg1)) {
    _levelDescription = *inputs;
  } else {
    engine::Log::Error("The level state was started without level inputs.");
  }
}

void GameStateLevel::Load() {
  ShowRootGameObjects(true);
  View::binder.InjectAll(*this);
  _loadState = LoadState::Loading;
  _content.reset();
  unsigned generation = ++_loadGeneration;
  LevelContent::LoadAsync(_levelDescription.levelName, [this, generation](std::optional<LevelContent> content) {
    if (generation != _loadGeneration) return;  // an older load finishing after a newer one began
    if (!content) engine::Log::Error("Level \"{0}\" could not be loaded.", _levelDescription.levelName);
    _content = std::move(content);
    _loadState = LoadState::Loaded;
  });
}

void GameStateLevel::Unload() {
  ++_loadGeneration;
  HidePauseMenu();
  ShowRootGameObjects(false);
  _content.reset();
  _loadState = LoadState::NotLoaded;
}

void GameStateLevel::Enter() {
  _entered = true;
  _isPaused = false;
  Zarn::EventDispatcher::global.AddListener<Zarn::MenuButtonEvent>(this, &GameStateLevel::OnMenuButton);
  if (!s_musicPreferenceRead && PlayerPrefsSave::IsInitialized()) {
    s_musicPreferenceRead = true;
    s_isLevelMusicMuted.Set(PlayerPrefsSave::GetInt(PlayerPrefsSave::ENABLE_LEVEL_MUSIC_KEY, 1) == 0);
  }
  if (MusicManager* music = MusicManager::Get()) {
    music->UseDefaultMusicMix(false);
    const bool boss = _content && _content->IsBoss();
    _currentMusic = boss ? _game->musics.boss : _game->musics.FindLevelMusic(_levelDescription.biome);
    music->PlayMusic(_currentMusic);
    music->MuteMusic(s_isLevelMusicMuted.Get());
  }
  if (!screen) return;
  using engine::Localization;
  std::string details;
  if (!_content) {
    details = Localization::Translate("LEVEL_LOAD_FAILED");
  } else if (_content->IsChest()) {
    details = Localization::Translate("LEVEL_CHEST");
  } else if (_content->IsBoss()) {
    details = Localization::Translate("LEVEL_BOSS");
  } else if (_content->MonsterCount() == 1) {
    details = Localization::Translate("LEVEL_ONE_MONSTER");
  } else {
    details = engine::Format(Localization::Translate("LEVEL_MONSTERS"), _content->MonsterCount());
  }
  std::string size = LevelSizeText(_levelDescription.levelName);
  std::string title = LevelDisplayName(_levelDescription.levelName);
  screen->ShowLevel(size.empty() ? title : title + "  " + size, details);
}

void GameStateLevel::Exit() {
  if (!_entered) return;
  _entered = false;
  HidePauseMenu();
  Zarn::EventDispatcher::global.RemoveListener<Zarn::MenuButtonEvent>(this, &GameStateLevel::OnMenuButton);
  if (MusicManager* music = MusicManager::Get()) {
    music->StopMusic();
    music->MuteMusic(false);
  }
  _game->save.Write();
}

void GameStateLevel::Update(float) {
  if (!_entered) return;
  Zarn::IInputManager<InputAction>* inputs = _game->inputs.get();
  if (inputs == nullptr) return;
  // Escape is both PAUSE and UI_CANCEL; pad Start pauses and resumes, B resumes.
  if (_isPaused) {
    if (inputs->GetActionStart(InputAction::PAUSE) || inputs->GetActionStart(InputAction::UI_CANCEL)) HidePauseMenu();
  } else if (inputs->GetActionStart(InputAction::PAUSE)) {
    ShowPauseMenu();
  }
  if (!_isPaused) {
    if (inputs->GetActionStart(InputAction::NEXT_MUSIC)) {
      PlayNextMusic();
    } else if (inputs->GetActionStart(InputAction::TOGGLE_MUSIC)) {
      ToggleMuteMusic();
    }
  }
}

void GameStateLevel::OnApplicationPause(bool pause) {
  if (pause) ShowPauseMenu();
}

void GameStateLevel::ShowPauseMenu() {
  if (!_entered || _isPaused) return;
  _isPaused = true;
  engine::Time::SetTimeScale(0);
  if (pauseView) pauseView->SetVisible(true);
}

void GameStateLevel::HidePauseMenu() {
  if (!_isPaused) return;
  _isPaused = false;
  engine::Time::SetTimeScale(1);
  if (pauseView) pauseView->SetVisible(false);
}

void GameStateLevel::OnMenuButton(Zarn::MenuButtonEvent e) {
  switch (e.id) {
    case Zarn::ButtonID::RESUME:
      HidePauseMenu();
      break;
    case Zarn::ButtonID::BACK_TO_MAP:
      if (_isPaused) _game->states.Play(Game::StateID::MAP);
      break;
    default:
      break;
  }
}

void GameStateLevel::PlayNextMusic() {
  _currentMusic = _game->musics.GetNextMusic(_currentMusic);
  if (MusicManager* music = MusicManager::Get()) music->PlayMusic(_currentMusic);
}

void GameStateLevel::ToggleMuteMusic() {
  s_isLevelMusicMuted.Set(!s_isLevelMusicMuted.Get());
  PlayerPrefsSave::SetInt(PlayerPrefsSave::ENABLE_LEVEL_MUSIC_KEY, s_isLevelMusicMuted.Get() ? 0 : 1);
  if (MusicManager* music = MusicManager::Get()) music->MuteMusic(s_isLevelMusicMuted.Get());
}
