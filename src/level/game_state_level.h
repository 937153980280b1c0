#pragma once
// The state in which one level is played. Created once and reused for every level; the map
// starts it with Play(LEVEL, GameStateLevelInputs). It loads the level's content record when it
// loads. TODO(level): the grid, the fight and the HUD.
#include <optional>

#include "content/level_content.h"
#include "engine/audio/audio_clip.h"
#include "foundation/binder.h"
#include "foundation/game_events.h"
#include "foundation/property.h"
#include "game/game_state.h"
#include "level/game_state_level_inputs.h"

class LevelScreenView;
class ViewPause;

class GameStateLevel : public GameState {
 public:
  enum class State { Play = 0, Won = 1, Lost = 2 };

  explicit GameStateLevel(Game* game) : GameState(game, "Level") {}

  // Handles: the views belong to the Level scene, which may go before this state does.
  engine::Handle<LevelScreenView> screen;
  engine::Handle<ViewPause> pauseView;
  void DeclareInjections(Injector& in) override;

  using GameState::Setup;
  void Setup(const std::any& arg1) override;
  using GameState::Load;
  void Load() override;
  LoadState GetLoadState() override { return _loadState; }
  void Unload() override;
  void Enter() override;
  void Exit() override;
  void Update(float dt) override;
  // The operating system pausing the game opens the pause menu; resuming leaves it open.
  void OnApplicationPause(bool pause) override;

  // Whether the level music is muted; read from the "enableLevelMusic" preference when the first
  // level is entered (the preference store is connected only after the states are built).
  static inline Property::PropertyBool s_isLevelMusicMuted{false};
  // The next biome track (after the boss track, the first biome's).
  void PlayNextMusic();
  // Flips the mute and keeps it in the preferences.
  void ToggleMuteMusic();
  const engine::AudioClipRef& currentMusic() const { return _currentMusic; }

  void ShowPauseMenu();
  void HidePauseMenu();
  bool isPaused() const { return _isPaused; }
  const GameStateLevelInputs& levelDescription() const { return _levelDescription; }
  const std::optional<LevelContent>& content() const { return _content; }

  void OnMenuButton(Zarn::MenuButtonEvent e);

 private:
  GameStateLevelInputs _levelDescription;
  std::optional<LevelContent> _content;
  LoadState _loadState = LoadState::NotLoaded;
  unsigned _loadGeneration = 0;
  bool _entered = false;
  bool _isPaused = false;
  engine::AudioClipRef _currentMusic;
  static inline bool s_musicPreferenceRead = false;
};
