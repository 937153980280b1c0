/*
 * Shows the ending scene and leaves it for the map. EndingView sends an EndingFinishedEvent
 * through the global dispatcher on a new touch or Submit, and GameStateEnding, which listens only
 * between Enter and Exit, answers by playing the MAP state.
 */
#include "core/game_state_ending.h"

#include "core/event_dispatcher.h"
#include "core/game.h"
#include "engine/input/input.h"
#include "engine/scene.h"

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
  Zarn::EventDispatcher::global.AddListener<EndingFinishedEvent>(this, &GameStateEnding::EndingFinished);
}

void GameStateEnding::Exit() {
  Zarn::EventDispatcher::global.RemoveListener<EndingFinishedEvent>(this, &GameStateEnding::EndingFinished);
}

void GameStateEnding::EndingFinished(EndingFinishedEvent) { _game->states.Play(Game::StateID::MAP); }

void EndingView::Update() {
  // Gathered in a flag so that several touches beginning in one frame still send a single event.
  bool touchBegan = false;
  for (int i = 0; i < engine::Input::touchCount(); ++i) {
    if (engine::Input::GetTouch(i).phase == engine::TouchPhase::Began) touchBegan = true;
  }
  // Confirm comes from the game's input manager once it exists; until then the raw confirm keys.
  if (touchBegan || engine::Input::GetButtonDown("Submit")) {
    Zarn::EventDispatcher::global.Send(EndingFinishedEvent());
  }
}
