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
#include "level/inventory_view.h"
#include "level/monster_box_view.h"
#include "level_cells.h"
#include "persistence/achievements.h"
#include "puzzle/sprite_grid_view.h"
#include "scenes/game_scenes.h"
#include "temp_data_folder.h"

namespace {

// Boots the real game once per test and drives it by fixed frames, so results depend on simulated
// time and not on the speed of the machine. Start puts a level in play, Press marks cells without
// cursor movement, and Run lets animations and timers advance.
class LevelPlay : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterGameScenes();
    ASSERT_NE(engine::SceneManager::LoadScene("Boot"), nullptr);
    // Game::Get() stays null until the Boot scene has created the game, so both conditions are
    // asked each frame. The limit of 60 frames turns a failed boot into a failed assertion instead
    // of an endless loop.
    for (int i = 0; i < 60 && (Game::Get() == nullptr || !Game::Get()->isRunning()); ++i) Tick();
    game = Game::Get();
    ASSERT_NE(game, nullptr);
    level = static_cast<GameStateLevel*>(game->states.GetState(Game::StateID::LEVEL));
    ASSERT_NE(level, nullptr);
    Zarn::EventDispatcher::global.AddListener<PlayerWonEvent>(this, &LevelPlay::OnWon);
  }
  // The global dispatcher outlives the fixture and must not keep a pointer to it.
  void TearDown() override { Zarn::EventDispatcher::global.RemoveListener<PlayerWonEvent>(this, &LevelPlay::OnWon); }

  void Tick(float dt = 1.0f / 60) { _engine.Tick(dt); }
  // Seconds of frames.
  void Run(float seconds) {
    for (float t = 0; t < seconds; t += 1.0f / 60) Tick();
  }
  void Start(const char* name, bool alreadyDone = false) {
    game->states.Play(Game::StateID::LEVEL,
                      GameStateLevelInputs(3, name, false, BiomeID::Village, nullptr, alreadyDone));
    // Being the current state is not enough: when the level is started again it may already be
    // current while the change is still queued, so the loop also waits for nextState to clear.
    for (int i = 0; i < 60 && !(game->states.GetCurrentState() == level && game->states.nextState() == nullptr); ++i) {
      Tick();
    }
    // A failed ASSERT here leaves only this helper; the calling test goes on with its next line.
    ASSERT_EQ(game->states.GetCurrentState(), level);
    ASSERT_EQ(level->GetLoadState(), GameState::LoadState::Loaded);
    ASSERT_FALSE(level->isLoadFailed());
  }
  // One press on a cell, as the cursor reports it.
  bool Press(int x, int y, SelectorInteraction i = SelectorInteraction::OK) {
    return level->SelectCell({x, y}, i, true);
  }
  // The press on the last missing cell ends the level within this loop, with no frame in between,
  // so callers can check the result at once.
  void FillSolution() {
    const GridData& grid = level->rules().gridData();
    for (int x = 0; x < grid.width; ++x) {
      for (int y = 0; y < grid.height; ++y) {
        if (grid.IsGoodCell(x, y)) Press(x, y);
      }
    }
  }
  engine::Vec2Int EmptyCell() const { return BlankEmptyCell(*level); }
  void OnWon(PlayerWonEvent) { ++wins; }

  // Declared before the engine, so the folder exists when the engine is built and is destroyed
  // after it.
  TempDataFolder _data;
  engine::LogCapture _log;
  engine::Engine _engine;
  Game* game = nullptr;
  GameStateLevel* level = nullptr;
  int wins = 0;
};

TEST_F(LevelPlay, SolvingAChestLevelWinsOnceWritesTheSaveAndTakesNoMorePresses) {
  Start("5x5_coin");
  // Compared as a difference, so the test does not depend on what the save starts with.
  const int goldBefore = game->save.Gold();
  FillSolution();
  EXPECT_EQ(level->state(), GameStateLevel::State::Won);
  EXPECT_EQ(wins, 1);
  EXPECT_TRUE(game->save.IsLevelDone("5x5_coin"));
  EXPECT_EQ(game->save.Gold(), goldBefore + 25) << "a chest opened for the first time gives its most";
  // A later report of the same press (a drag walking on) changes nothing; nor does a second win.
  const engine::Vec2Int empty = EmptyCell();
  // True only says that the press has ended; the next line shows that the cell was not marked.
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
  // The alreadyDone input decides the reward: 25 on the first win, 5 on a replay.
  EXPECT_EQ(level->model().rewardGold, 5);
}

// A wrong fill has three effects checked here: the cell is locked, the save counts a mistake, and
// the monster attacks while the cursor is frozen. Defeat is then forced by setting life to 0
// instead of waiting for enough attacks.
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
  // Needs a fresh cell: the first one is locked already and could not show whether a press was
  // ignored.
  const engine::Vec2Int next = EmptyCell();
  EXPECT_TRUE(Press(next.x, next.y));
  EXPECT_EQ(level->rules().GetStatus(next.x, next.y), CellStatus::Blank) << "nothing marks after a defeat";

  // The defeat message's retry reloads the level from scratch.
  Zarn::EventDispatcher::global.Send(Zarn::MenuButtonEvent(Zarn::ButtonID::RETRY));
  for (int i = 0; i < 60 && game->states.nextState() != nullptr; ++i) Tick();
  // The retry reuses the same level object, so the checks below show that its state, life, marks
  // and timer are rebuilt and not carried over.
  ASSERT_EQ(game->states.GetCurrentState(), level);
  EXPECT_EQ(level->state(), GameStateLevel::State::Play);
  EXPECT_EQ(level->fight().currentLife(), maxLife);
  EXPECT_EQ(level->rules().GetStatus(empty.x, empty.y), CellStatus::Blank);
  EXPECT_FLOAT_EQ(level->gameTimer(), 0);
}

// The timers are compared after 5 s of frames at time scale 0. Equal values mean that the pause
// holds both the monster's attack timer and the level's play time.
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
  // HidePauseMenu only asks for the resume, so one Tick has to pass before isPaused changes.
  EXPECT_TRUE(level->isPaused()) << "the resume happens in the next update";
  Tick();
  EXPECT_FALSE(level->isPaused());
  Run(1);
  EXPECT_GT(level->fight().monsters()[0].attackTimer(), timer);
}

TEST_F(LevelPlay, ATimerThatFillsAttacksAndAHitPushesItBack) {
  Start("5x5_h_for_hero");  // one slime; its period is the level's (the balance check sets it)
  const float period = level->fight().monsters()[0].attackPeriod;
  // The checks below need a long enough period. After the attack the timer can have run for at
  // most about 0.2 + 1.2 = 1.4 s, and adding 0.6 of the period must not set off a second attack:
  // with a period of 4 that makes 3.8.
  ASSERT_GT(period, 4);
  const int life = level->fight().currentLife();
  Run(period + 0.2f);
  Run(1.2f);  // the lunge reaches the player and comes back
  const int afterAttack = level->fight().currentLife();
  // Allows for an attack that misses; life only must not rise.
  EXPECT_LE(afterAttack, life);
  EXPECT_LT(level->fight().monsters()[0].attackTimer(), 2);
  // A found line hits the slime: one coin, and its timer is pushed back by half its period.
  Run(0.6f * period);
  // Read right before the presses. No frame runs between them and the check, so the change in the
  // timer comes from the hit alone. With a period of 10 and a timer at 7, the hit leaves 2.
  const float before = level->fight().monsters()[0].attackTimer();
  const int gold = game->save.Gold();
  for (int y = 0; y < 5; ++y) Press(0, y);  // the H's left column
  // One coin for one hit: the five presses find a single line, the column, on the last of them.
  EXPECT_EQ(game->save.Gold(), gold + 1);
  ASSERT_GT(before, period / 2) << "the push back must not be hidden by the timer's floor";
  EXPECT_NEAR(level->fight().monsters()[0].attackTimer(), before - period / 2, 0.1f);
}

// The items in a real level: a drop looted by finding its row flies into the inventory, and the
// pop-up uses what it holds.
class LevelItemsPlay : public LevelPlay {
 protected:
  // The level keeps ownership of the view; callers only borrow the pointer.
  InventoryView* Inventory() const { return level->inventoryView.get(); }
  // Hands the item over by event, without a drop, a found line or a flight.
  void Give(ItemID item) { Zarn::EventDispatcher::global.Send(GiveItemEvent(item)); }
};

TEST_F(LevelItemsPlay, ALootedDropReachesTheInventoryAndThePopUpUsesIt) {
  Start("5x5_h_for_hero");
  // Picks the first candidate, which is a row, so the test knows where the drop lies.
  level->items().randomIndex = [](int) { return 0; };
  level->items().DropItem(ItemID::Heart, 10);
  ASSERT_EQ(level->items().activeDrops().size(), 1u);
  const Drop drop = level->items().activeDrops()[0];
  ASSERT_TRUE(drop.isRow);
  EXPECT_EQ(level->gridView->ItemOnRow(drop.lineIndex), ItemID::Heart);
  for (int x = 0; x < 5; ++x) {
    if (level->rules().gridData().IsGoodCell(x, drop.lineIndex)) Press(x, drop.lineIndex);
  }
  EXPECT_EQ(level->gridView->ItemOnRow(drop.lineIndex), ItemID::None) << "it left the strip";
  // The strip is cleared when the row is found, but the item only counts as carried when its
  // flight lands, which the 0.8 s below allow for.
  EXPECT_EQ(level->items().inventory().ItemCount(), 0) << "still flying";
  Run(0.8f);
  EXPECT_EQ(level->items().inventory().Items(), std::vector<ItemID>{ItemID::Heart});
  EXPECT_EQ(game->save.Inventory().Items(), std::vector<ItemID>{ItemID::Heart}) << "the save keeps it";

  // At full life the heart is refused, with the reason.
  level->ShowInventory();
  ASSERT_TRUE(Inventory()->IsVisible());
  EXPECT_TRUE(level->isPaused());
  Tick();
  EXPECT_EQ(Inventory()->shownName(), "Heart");
  EXPECT_EQ(Inventory()->shownDescription(), "Your hearts are full: keep it for later.");
  EXPECT_FALSE(Inventory()->isUseEnabled());
  // A refused use spends nothing and leaves the pop-up open.
  Inventory()->UseSlot(0);
  EXPECT_EQ(level->items().inventory().ItemCount(), 1);
  EXPECT_TRUE(Inventory()->IsVisible());
  // -1 stands for no choice: the pop-up closes, the level resumes and the item is kept.
  level->UseItem(-1);  // closed without choosing
  EXPECT_FALSE(Inventory()->IsVisible());
  EXPECT_FALSE(level->isPaused());
  EXPECT_EQ(level->items().inventory().ItemCount(), 1);

  // Hurt, the player heals with it; the pop-up closes and the level goes on.
  level->fight().SetPlayerLife(3);
  level->ShowInventory();
  Tick();
  EXPECT_TRUE(Inventory()->isUseEnabled());
  Inventory()->UseCurrent();
  // A heart gives 2 life: 3 + 2 = 5.
  EXPECT_EQ(level->fight().currentLife(), 5);
  EXPECT_EQ(level->items().inventory().ItemCount(), 0);
  EXPECT_FALSE(Inventory()->IsVisible());
  EXPECT_FALSE(level->isPaused());
  EXPECT_TRUE(Achievements::IsUnlocked("USE_POTION"));

  // Empty, the pop-up says so.
  level->ShowInventory();
  Tick();
  EXPECT_EQ(Inventory()->shownName(), "Empty slot");
  // rfind from position 0 tests only the start of the text, so the rest of the description may
  // differ.
  EXPECT_EQ(Inventory()->shownDescription().rfind("You have no items.", 0), 0u);
  for (int i = 0; i < Inventory()->slotCount(); ++i) EXPECT_FALSE(Inventory()->slot(i)->IsInteractable()) << i;
  level->UseItem(-1);
}

// Three presses on an armed thunder end differently: Cancel disarms it and keeps it, Select does
// nothing and leaves it armed, OK strikes and spends it. All three end the press, so a drag cannot
// go on to mark cells.
TEST_F(LevelItemsPlay, ThunderIsAimedCancelledAndStruckFromTheGrid) {
  Start("5x5_h_for_hero");
  Give(ItemID::Thunder);
  level->ShowInventory();
  Tick();
  Inventory()->UseSlot(0);
  EXPECT_TRUE(game->isTargettingItem.Get());
  EXPECT_TRUE(Press(2, 2, SelectorInteraction::Cancel)) << "a press with an armed item ends";
  EXPECT_FALSE(game->isTargettingItem.Get());
  EXPECT_EQ(level->items().inventory().ItemCount(), 1) << "cancelled: still carried";
  EXPECT_EQ(level->rules().GetStatus(2, 2), CellStatus::Blank);

  level->ShowInventory();
  Tick();
  Inventory()->UseSlot(0);
  EXPECT_TRUE(Press(0, 4, SelectorInteraction::Select)) << "a finger in fill mode cannot strike";
  EXPECT_TRUE(game->isTargettingItem.Get());
  EXPECT_TRUE(Press(0, 4));  // the top-left corner
  EXPECT_FALSE(game->isTargettingItem.Get());
  EXPECT_EQ(level->items().inventory().ItemCount(), 0);
  // Around the corner (0, 4) the 3x3 zone is clipped to x 0 to 1 and y 3 to 4. (2, 3), checked
  // below, is the first cell outside it.
  for (int x = 0; x < 2; ++x) {
    for (int y = 3; y < 5; ++y) EXPECT_NE(level->rules().GetStatus(x, y), CellStatus::Blank) << x << "," << y;
  }
  EXPECT_EQ(level->rules().GetStatus(2, 3), CellStatus::Blank);
  EXPECT_TRUE(Achievements::IsUnlocked("USE_THUNDER"));
}

TEST_F(LevelItemsPlay, InAChestLevelHeartsAreGreyedAndRefused) {
  Start("5x5_coin");
  Give(ItemID::Heart);
  Give(ItemID::Fire);
  level->ShowInventory();
  Tick();
  // The heart was given first and sits in slot 0, the one the pop-up describes when it opens.
  EXPECT_EQ(Inventory()->shownDescription(), "This item can't be used here.");
  EXPECT_FALSE(Inventory()->isUseEnabled());
  EXPECT_FLOAT_EQ(Inventory()->slot(0)->icon->color().r, 0.5f) << "greyed";
  EXPECT_FLOAT_EQ(Inventory()->slot(1)->icon->color().r, 1);
  Inventory()->UseSlot(0);
  EXPECT_EQ(level->items().inventory().ItemCount(), 2);
  // A fire is allowed in a chest level, but using it from the pop-up only arms it; it is spent
  // once a cell is chosen.
  Inventory()->UseSlot(1);
  EXPECT_EQ(level->items().itemInUse(), ItemID::Fire);
  // Opening the pop-up again disarms it; the fire stays carried.
  level->ShowInventory();
  EXPECT_FALSE(level->items().IsItemArmed());
  EXPECT_EQ(level->items().inventory().ItemCount(), 2);
  level->UseItem(-1);
}

}  // namespace
