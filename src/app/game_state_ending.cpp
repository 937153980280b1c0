/*
 * Loads the ending's scene, waits for EndingFinishedEvent and then moves on to the map. The
 * listener lives only between Enter and Exit, so the event has no effect on this state outside
 * them. Loading is synchronous: the state is loaded when Load returns.
 */
#include "app/game_state_ending.h"

#include "engine/log.h"
#include "engine/scene.h"
#include "foundation/event_dispatcher.h"
#include "game/game.h"

void GameStateEnding::Load() {
  GameState::Load();
  engine::SceneManager::LoadScene(_sceneName);
  _loaded = true;
}

void GameStateEnding::Unload() {
  engine::SceneManager::UnloadSceneAsync(_sceneName);
  _loaded = false;
}

void GameStateEnding::Enter() {
  engine::Log::Info("The ending plays.");
  Zarn::EventDispatcher::global.AddListener<EndingFinishedEvent>(this, &GameStateEnding::EndingFinished);
}

void GameStateEnding::Exit() {
  Zarn::EventDispatcher::global.RemoveListener<EndingFinishedEvent>(this, &GameStateEnding::EndingFinished);
}

void GameStateEnding::EndingFinished(EndingFinishedEvent) { _game->states.Play(Game::StateID::MAP); }
