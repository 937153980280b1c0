// A quest's conditions as the level enforces them, played in-process with the real game, scenes
// and assets, presses going straight to SelectCell.
#include <gtest/gtest.h>

#include "content/quest.h"
#include "content/quest_state_model.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "foundation/event_dispatcher.h"
#include "game/game.h"
#include "level/game_state_level.h"
#include "level/quest_lose_reminder_view.h"
#include "level/quest_reminder_view.h"
#include "level_cells.h"
#include "presentation/view.h"
#include "scenes/game_scenes.h"
#include "temp_data_folder.h"

namespace {

// Boots the real game once per test and may start the quest level several times in it. The test
// advances time by hand through Tick and Run, so the durations are game time, not wall-clock time.
class QuestConditions : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterGameScenes();
    ASSERT_NE(engine::SceneManager::LoadScene("Boot"), nullptr);
    // Waits at most 60 ticks for the game to exist and run. The null test comes first because
    // Game::Get() may return nothing in the early ticks.
    for (int i = 0; i < 60 && (Game::Get() == nullptr || !Game::Get()->isRunning()); ++i) Tick();
    game = Game::Get();
    ASSERT_NE(game, nullptr);
    level = static_cast<GameStateLevel*>(game->states.GetState(Game::StateID::LEVEL));
    Zarn::EventDispatcher::global.AddListener<PlayerWonEvent>(this, &QuestConditions::OnWon);
  }
  void TearDown() override {
    // The dispatcher is global and outlives the fixture, so a listener left behind would point at
    // a destroyed object.
    Zarn::EventDispatcher::global.RemoveListener<PlayerWonEvent>(this, &QuestConditions::OnWon);
  }

  void Tick() { _engine.Tick(1.0f / 60); }
  void Run(float seconds) {
    // Runs whole ticks until the time is reached, so it rounds up: Run(0.02f) makes two ticks, at
    // t = 0 and t = 0.0167.
    for (float t = 0; t < seconds; t += 1.0f / 60) Tick();
  }
  // Plays the quest level as the map does: the quest in the model and in the level's inputs.
  void Start(Quest::Condition condition, int timeLimit = 0) {
    quest.condition = condition;
    quest.timeLimit = timeLimit;
    // The model and the inputs both receive the address of the fixture's one quest, so its
    // condition and limit must be set before these calls.
    game->questState.Reset(&quest, false);
    game->states.Play(Game::StateID::LEVEL,
                      GameStateLevelInputs(9, "quest_01", false, BiomeID::Village, &quest, false));
    // Both halves of the condition matter. On a second Start the level may already be the current
    // state, and only the empty next state shows that the change is over.
    for (int i = 0; i < 60 && !(game->states.GetCurrentState() == level && game->states.nextState() == nullptr); ++i) {
      Tick();
    }
    ASSERT_EQ(game->states.GetCurrentState(), level);
    // Looked up anew on each start rather than kept from the previous one.
    reminder = View::binder.Find<QuestReminderView>();
    lost = View::binder.Find<QuestLoseReminderView>();
    ASSERT_NE(reminder, nullptr);
    ASSERT_NE(lost, nullptr);
  }
  bool Press(int x, int y) { return level->SelectCell({x, y}, SelectorInteraction::OK, true); }
  // The player's first input: one right fill.
  void PressOneFilledCell() {
    const GridData& grid = level->rules().gridData();
    for (int x = 0; x < grid.width; ++x) {
      for (int y = 0; y < grid.height; ++y) {
        if (grid.IsGoodCell(x, y)) {
          Press(x, y);
          return;
        }
      }
    }
  }
  // Presses every cell of the solution, column by column, and nothing else, so it makes no
  // mistake. In the timer test one of these cells has been pressed before, and the level must
  // still end as won.
  void FillSolution() {
    const GridData& grid = level->rules().gridData();
    for (int x = 0; x < grid.width; ++x) {
      for (int y = 0; y < grid.height; ++y) {
        if (grid.IsGoodCell(x, y)) Press(x, y);
        // Monsters freeze the cursor while they attack: let their turn pass.
        Run(0.02f);
      }
    }
  }
  engine::Vec2Int EmptyCell() const { return BlankEmptyCell(*level); }
  void OnWon(PlayerWonEvent) { ++wins; }

  // Members are destroyed in reverse order, so the engine shuts down while the log capture and the
  // data folder still exist.
  TempDataFolder _data;
  engine::LogCapture _log;
  engine::Engine _engine;
  Game* game = nullptr;
  GameStateLevel* level = nullptr;
  QuestReminderView* reminder = nullptr;
  QuestLoseReminderView* lost = nullptr;
  Quest quest;
  int wins = 0;
};

TEST_F(QuestConditions, ATimerCountsFromTheFirstPressAndFailsTheQuestButNotTheLevel) {
  Start(Quest::Condition::Timer, 2);
  EXPECT_TRUE(reminder->IsVisible());
  EXPECT_TRUE(reminder->isTimer());
  EXPECT_EQ(reminder->_timerText->text(), "00:02");
  // Longer than the two-second limit, so a clock that started with the level would have run out
  // here.
  Run(3);
  EXPECT_EQ(level->GetQuestRemainingTime(), 2) << "no press yet: the clock waits";
  PressOneFilledCell();
  Run(1.2f);
  // About 0.8 seconds are left, shown as 00:00 because the display drops fractions. The quest
  // fails when the time itself is over, not when the text reaches zero.
  EXPECT_EQ(reminder->_timerText->text(), "00:00");
  EXPECT_FALSE(game->questState.hasFailed);
  // Brings the time since the press to about 2.4 seconds, past the limit of 2.
  Run(1.2f);
  EXPECT_TRUE(game->questState.hasFailed);
  EXPECT_FALSE(reminder->IsVisible());
  EXPECT_TRUE(lost->IsVisible());
  EXPECT_EQ(level->state(), GameStateLevel::State::Play) << "the level goes on";

  // Solved all the same: the level does not count, and the map hears of no victory.
  FillSolution();
  ASSERT_EQ(level->state(), GameStateLevel::State::Won);
  EXPECT_FALSE(game->save.IsLevelDone("quest_01"));
  EXPECT_EQ(wins, 0);
}

TEST_F(QuestConditions, APerfectQuestFailsOnTheFirstMistakeAndHoldsWithout) {
  Start(Quest::Condition::Perfect);
  EXPECT_FALSE(reminder->isTimer());
  EXPECT_EQ(reminder->_hintText->text(), quest.ConditionText());
  FillSolution();
  ASSERT_EQ(level->state(), GameStateLevel::State::Won);
  EXPECT_FALSE(game->questState.hasFailed);
  EXPECT_TRUE(game->save.IsLevelDone("quest_01"));
  EXPECT_EQ(wins, 1);

  // Takes back the first win, so the second try plays the level as not yet done.
  game->save.GetLevel("quest_01").done = false;
  Start(Quest::Condition::Perfect);
  EXPECT_FALSE(game->questState.hasFailed) << "a new try starts clean";
  const engine::Vec2Int empty = EmptyCell();
  Press(empty.x, empty.y);
  EXPECT_TRUE(game->questState.hasFailed);
  EXPECT_TRUE(lost->IsVisible());
}

// Runs one mistake under each of four conditions and expects none of them to fail the quest;
// Perfect has its own test above. For items it asks the level for its rule and uses none.
TEST_F(QuestConditions, OnlyTheirOwnConditionFailsQuests) {
  struct Case {
    Quest::Condition condition;
    bool failsOnMistake, failsOnItem;
  };
  for (const Case& c : {Case{Quest::Condition::None, false, false}, Case{Quest::Condition::Troll, false, false},
                        Case{Quest::Condition::NoItem, false, true}, Case{Quest::Condition::Timer, false, false}}) {
    // Ten minutes is far more than this loop plays, so the Timer case cannot fail by running out.
    // Each start must also clear what the case before left in the quest state.
    Start(c.condition, 600);
    EXPECT_EQ(level->DoLooseOnItemUse(), c.failsOnItem) << static_cast<int>(c.condition);
    const engine::Vec2Int empty = EmptyCell();
    Press(empty.x, empty.y);
    EXPECT_EQ(game->questState.hasFailed, c.failsOnMistake) << static_cast<int>(c.condition);
  }
}

TEST_F(QuestConditions, LeavingThroughThePauseMenuFailsTheQuestAndQuittingDropsIt) {
  Start(Quest::Condition::NoItem);
  level->ShowPauseMenu();
  Run(0.5f);
  Zarn::EventDispatcher::global.Send(Zarn::MenuButtonEvent(Zarn::ButtonID::BACK_TO_MAP));
  // No tick runs between sending the event and this check, so the quest must be marked as failed
  // while the event is being handled.
  EXPECT_TRUE(game->questState.hasFailed);
  EXPECT_EQ(game->questState.currentQuest, &quest) << "the map still tells the giver";
  // Gives the return to the map a second to happen before the level is started again.
  Run(1);
  Start(Quest::Condition::NoItem);
  level->ShowPauseMenu();
  Run(0.5f);
  Zarn::EventDispatcher::global.Send(Zarn::MenuButtonEvent(Zarn::ButtonID::QUIT));
  EXPECT_TRUE(game->questState.hasFailed);
  EXPECT_EQ(game->questState.currentQuest, nullptr);
}

TEST(QuestReminder, TheTimerReadsMinutesAndSecondsOnTwoDigits) {
  // The variable may share the namespace's name: a name before :: is looked up among namespaces
  // and types, so engine::GameObject still resolves.
  engine::Engine engine;
  engine::GameObject& o = engine::CreateGameObject("Reminder");
  auto& view = o.AddComponent<QuestReminderView>();
  // No scene is loaded here, so the text the view writes to is built and wired by hand.
  view._timerText = &o.CreateChild("Timer").AddComponent<engine::UIText>();
  view.Setup("", true);
  // 125 seconds is 2 * 60 + 5, hence 02:05, and a negative time is held at zero. The first element
  // spells out std::pair so that the list's type can be deduced; the other braces convert to it.
  for (auto [seconds, text] : {std::pair{125, "02:05"}, {59, "00:59"}, {600, "10:00"}, {0, "00:00"}, {-3, "00:00"}}) {
    view.SetRemainingTime(seconds);
    EXPECT_EQ(view._timerText->text(), text) << seconds;
  }
}

}  // namespace
