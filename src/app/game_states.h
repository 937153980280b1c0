#pragma once
// The five top-level states, created once and reused for the whole run.
class Game;

namespace GameStates {
// Game::Init, then every state registered under its Game::StateID.
void InitGame(Game& game);
}  // namespace GameStates
