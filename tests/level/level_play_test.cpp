// The level state played in-process with the real game, scenes and assets, presses going
// straight to SelectCell.
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "engine/time.h"
#include "foundation/event_dispatcher.h"
#include "game/game.h"
#include "level/game_state_level.h"
#include "level/monster_box_view.h"
#include "scenes/game_scenes.h"
#include "temp_data_folder.h"

namespace {

class LevelPlay : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterGameScenes();
    ASSERT_NE(engine::SceneManager::LoadScene("Boot"), nullptr);
    for (int i = 0; i < 60 && (Game::Get() == nullptr || !Game::Get()->isRunning()); ++i) Tick();
    game = Game::Get();
    ASSERT_NE(game, nullptr);
    level = static_cast<GameStateLevel*>(game->states.GetState(Game::StateID::LEVEL));
    ASSERT_NE(level, nullptr);
    Zarn::EventDispatcher::global.AddListener<PlayerWonEvent>(this, &LevelPlay::OnWon);
  }
  void TearDown() override { Zarn::EventDispatcher::global.RemoveListener<PlayerWonEvent>(this, &LevelPlay::OnWon); }

  void Tick(float dt = 1.0f / 60) { _engine.Tick(dt); }
  // Seconds of frames.
  void Run(float seconds) {
    for (float t = 0; t < seconds; t += 1.0f / 60) Tick();
  }
  void Start(const char* name, bool alreadyDone = false) {
    game->states.Play(Game::StateID::LEVEL,
                      GameStateLevelInputs(3, name, false, BiomeID::Village, nullptr, alreadyDone));
    for (int i = 0; i < 60 && !(game->states.GetCurrentState() == level && game->states.nextState() == nullptr); ++i) {
      Tick();
    }
    ASSERT_EQ(game->states.GetCurrentState(), level);
    ASSERT_EQ(level->GetLoadState(), GameState::LoadState::Loaded);
    ASSERT_FALSE(level->isLoadFailed());
  }
  // One press on a cell, as the cursor reports it.
  bool Press(int x, int y, SelectorInteraction i = SelectorInteraction::OK) {
    return level->SelectCell({x, y}, i, true);
  }
  void FillSolution() {
    const GridData& grid = level->rules().gridData();
    for (int x = 0; x < grid.width; ++x) {
      for (int y = 0; y < grid.height; ++y) {
        if (grid.IsGoodCell(x, y)) Press(x, y);
      }
    }
  }
  engine::Vec2Int EmptyCell() const {
    const GridData& grid = level->rules().gridData();
    for (int x = 0; x < grid.width; ++x) {
      for (int y = 0; y < grid.height; ++y) {
        if (!grid.IsGoodCell(x, y) && level->rules().GetStatus(x, y) == CellStatus::Blank) return {x, y};
      }
    }
    return {-1, -1};
  }
  void OnWon(PlayerWonEvent) { ++wins; }

  TempDataFolder _data;
  engine::LogCapture _log;
  engine::Engine _engine;
  Game* game = nullptr;
  GameStateLevel* level = nullptr;
  int wins = 0;
};

TEST_F(LevelPlay, SolvingAChestLevelWinsOnceWritesTheSaveAndTakesNoMorePresses) {
  Start("5x5_coin");
  const int goldBefore = game->save.Gold();
  FillSolution();
  EXPECT_EQ(level->state(), GameStateLevel::State::Won);
  EXPECT_EQ(wins, 1);
  EXPECT_TRUE(game->save.IsLevelDone("5x5_coin"));
  EXPECT_EQ(game->save.Gold(), goldBefore + 25) << "a chest opened for the first time gives its most";
  // A later report of the same press (a drag walking on) changes nothing; nor does a second win.
  const engine::Vec2Int empty = EmptyCell();
  EXPECT_TRUE(Press(empty.x, empty.y));
  EXPECT_EQ(level->rules().GetStatus(empty.x, empty.y), CellStatus::Blank);
  level->fight().DamageMonster(3);
  level->Win();
  EXPECT_EQ(wins, 1);
  EXPECT_EQ(game->save.Gold(), goldBefore + 25);
  // The save on disk holds the win.
  auto written = Save::Read();
  EXPECT_TRUE(written.IsLevelDone("5x5_coin"));

  // Continuing is allowed once the end has played; a confirm then leaves for the map.
  Run(3);
  game->states.Play(Game::StateID::MAP);
  Run(0.5f);
  EXPECT_EQ(game->states.GetCurrentState(), game->states.GetState(Game::StateID::MAP));
  // Replayed, the chest gives its least.
  Start("5x5_coin", true);
  EXPECT_EQ(level->model().rewardGold, 5);
}

TEST_F(LevelPlay, MistakesLockTheCellAttackAndEmptyHeartsLoseTheLevel) {
  Start("5x5_h_for_hero");
  const int mistakesBefore = game->save.numMistakes;
  const int maxLife = game->save.MaxLife();
  EXPECT_EQ(level->fight().currentLife(), maxLife);
  const engine::Vec2Int empty = EmptyCell();
  EXPECT_TRUE(Press(empty.x, empty.y)) << "a wrong fill ends the press";
  EXPECT_EQ(level->rules().GetStatus(empty.x, empty.y), CellStatus::CrossedLocked);
  EXPECT_EQ(game->save.numMistakes, mistakesBefore + 1);
  EXPECT_FALSE(level->gridSelector()->Interactable()) << "the monster's attack freezes the cursor";
  Run(1.5f);
  EXPECT_TRUE(level->gridSelector()->Interactable());
  EXPECT_LT(level->fight().currentLife(), maxLife + 1);

  const int beatenBefore = game->save.numBeaten;
  level->fight().SetPlayerLife(0);
  EXPECT_EQ(level->state(), GameStateLevel::State::Lost);
  EXPECT_EQ(game->save.numBeaten, beatenBefore + 1);
  EXPECT_EQ(wins, 0);
  const engine::Vec2Int next = EmptyCell();
  EXPECT_TRUE(Press(next.x, next.y));
  EXPECT_EQ(level->rules().GetStatus(next.x, next.y), CellStatus::Blank) << "nothing marks after a defeat";

  // The defeat message's retry reloads the level from scratch.
  Zarn::EventDispatcher::global.Send(Zarn::MenuButtonEvent(Zarn::ButtonID::RETRY));
  for (int i = 0; i < 60 && game->states.nextState() != nullptr; ++i) Tick();
  ASSERT_EQ(game->states.GetCurrentState(), level);
  EXPECT_EQ(level->state(), GameStateLevel::State::Play);
  EXPECT_EQ(level->fight().currentLife(), maxLife);
  EXPECT_EQ(level->rules().GetStatus(empty.x, empty.y), CellStatus::Blank);
  EXPECT_FLOAT_EQ(level->gameTimer(), 0);
}

TEST_F(LevelPlay, PauseFreezesTheAttackTimersAndTheResumeWaitsForTheNextFrame) {
  Start("5x5_h_for_hero");
  Press(0, 0);  // the play time starts with the first press
  Run(2);
  const float timer = level->fight().monsters()[0].attackTimer();
  const float played = level->gameTimer();
  EXPECT_GT(timer, 1.5f);
  level->ShowPauseMenu();
  EXPECT_TRUE(level->isPaused());
  EXPECT_EQ(engine::Time::timeScale(), 0);
  Run(5);
  EXPECT_FLOAT_EQ(level->fight().monsters()[0].attackTimer(), timer);
  EXPECT_FLOAT_EQ(level->gameTimer(), played);
  level->HidePauseMenu();
  EXPECT_TRUE(level->isPaused()) << "the resume happens in the next update";
  Tick();
  EXPECT_FALSE(level->isPaused());
  Run(1);
  EXPECT_GT(level->fight().monsters()[0].attackTimer(), timer);
}

TEST_F(LevelPlay, ATimerThatFillsAttacksAndAHitPushesItBack) {
  Start("5x5_h_for_hero");  // one slime; its period is the level's (the balance check sets it)
  const float period = level->fight().monsters()[0].attackPeriod;
  ASSERT_GT(period, 4);
  const int life = level->fight().currentLife();
  Run(period + 0.2f);
  Run(1.2f);  // the lunge reaches the player and comes back
  const int afterAttack = level->fight().currentLife();
  EXPECT_LE(afterAttack, life);
  EXPECT_LT(level->fight().monsters()[0].attackTimer(), 2);
  // A found line hits the slime: one coin, and its timer is pushed back by half its period.
  Run(0.6f * period);
  const float before = level->fight().monsters()[0].attackTimer();
  const int gold = game->save.Gold();
  for (int y = 0; y < 5; ++y) Press(0, y);  // the H's left column
  EXPECT_EQ(game->save.Gold(), gold + 1);
  ASSERT_GT(before, period / 2) << "the push back must not be hidden by the timer's floor";
  EXPECT_NEAR(level->fight().monsters()[0].attackTimer(), before - period / 2, 0.1f);
}

}  // namespace
