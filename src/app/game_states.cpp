/*
 * Builds the game's set of states. Game::Init runs before any state is made, and every state is
 * given a pointer to the same game, which therefore has to stay at one address while they are in
 * use.
 */
#include "app/game_states.h"

#include <memory>

#include "app/game_state_ending.h"
#include "app/game_state_intro.h"
#include "app/game_state_title.h"
#include "game/game.h"
#include "level/game_state_level.h"
#include "map/game_state_map.h"

void GameStates::InitGame(Game& game) {
  game.Init();
  game.AddState(std::make_unique<GameStateTitle>(&game), Game::StateID::TITLE);
  game.AddState(std::make_unique<GameStateIntro>(&game), Game::StateID::INTRO);
  game.AddState(std::make_unique<GameStateMap>(&game), Game::StateID::MAP);
  game.AddState(std::make_unique<GameStateLevel>(&game), Game::StateID::LEVEL);
  game.AddState(std::make_unique<GameStateEnding>(&game), Game::StateID::ENDING);
}
