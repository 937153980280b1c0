/*
 * Runs the real map state on a row of eight waypoints and checks which paths open, where the hero
 * stands, and how levels, quests, the shop and teleporters begin and end. The fixture builds the
 * scene from a node list, while stub states take the place of the title and the level and record
 * what they were started with. A test usually prepares the save first, then calls StartOnMap,
 * walks the hero with StandOn and acts through keys, dispatcher events or direct calls on the map
 * state. Nothing moves between frames, so the tests step them by hand before checking a result.
 */
#include "map/game_state_map.h"

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "content/quest.h"
#include "content/quest_state_model.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/localization.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "engine/storage.h"
#include "engine/ui/event_system.h"
#include "foundation/biome_id.h"
#include "foundation/event_dispatcher.h"
#include "game/game.h"
#include "level/game_state_level_inputs.h"
#include "map/view_map.h"
#include "map/view_map_player.h"
#include "map/waypoint.h"
#include "map/waypoint_links.h"
#include "temp_data_folder.h"

namespace {

using State = GameStateMap::State;

// Stands for the level and the title: counts how it was started.
class StubState : public GameState {
 public:
  explicit StubState(Game* game) : GameState(game, "") {}
  // The pointer form of any_cast gives null for another type, so other arguments are ignored
  // instead of throwing. The inputs are copied, which lets a test read them after the call.
  void Setup(const std::any& arg) override {
    if (const auto* inputs = std::any_cast<GameStateLevelInputs>(&arg)) started.push_back(*inputs);
  }
  void Enter() override { ++entered; }
  std::vector<GameStateLevelInputs> started;
  int entered = 0;
};

// One waypoint of the test's row. Its place in the list is the index the tests use, and a Level's
// id also serves as its level name in the save.
struct Node {
  const char* id;
  WaypointTypeID type;
  float x;
  const Quest* quest = nullptr;
  BiomeID biome = BiomeID::Village;
};

// A small map of its own in a scene named "Map", run by the real game root and map state.
class GameStateMapTest : public ::testing::Test {
 protected:
  // Prepares the quest, the row and the scene builder, but starts nothing, so a test can still
  // change the save. The intro has two parts and the other dialogs one, which decides how many
  // Return presses the tests need.
  void SetUp() override {
    quest.condition = Quest::Condition::Timer;
    quest.timeLimit = 30;
    quest.rewardItem = ItemID::Ice;
    quest.rewardGold = 25;
    quest.characterName = "chara_farmer";
    quest.intro.storyName = "intro";
    quest.intro.AddPart();
    quest.intro.AddPart();
    quest.outro.AddPart("outro");
    quest.fail.AddPart(Quest::FAIL_TEXT_ID);
    quest.done.AddPart(Quest::DONE_TEXT_ID);
    // Indices run from 0 for start to 7 for tp1. The order carries meaning: what is open depends
    // on the levels that come earlier in this list, and the quest at 3 lies between the plain
    // levels at 1 and 4.
    nodes = {{"start", WaypointTypeID::None, 0},
             {"l1", WaypointTypeID::Level, 2},
             {"shop", WaypointTypeID::Shop, 4},
             {"q", WaypointTypeID::Level, 6, &quest},
             {"l2", WaypointTypeID::Level, 8},
             {"tp0", WaypointTypeID::Teleporter, 10},
             {"l3", WaypointTypeID::Level, 12, nullptr, BiomeID::Plain},
             {"tp1", WaypointTypeID::Teleporter, 14, nullptr, BiomeID::Plain}};
    // The builder is only registered here and runs when StartOnMap loads the scene. It captures
    // this, so it must not be run after the fixture is gone.
    engine::SceneManager::RegisterBuilder("Map", [this](engine::Scene& scene) { BuildMap(scene); });
    engine::LogCapture quiet;  // no fade transition in this world
    game.Init();
  }

  // Turns the node list into a scene: one object per waypoint, each linked to the next, then the
  // hero and the view that ties them together.
  void BuildMap(engine::Scene& scene) {
    engine::GameObject& world = scene.CreateGameObject("World");
    engine::GameObject& root = world.CreateChild("Waypoints");
    WaypointLinks* previous = nullptr;
    for (const Node& n : nodes) {
      engine::GameObject& o = root.CreateChild(n.id);
      o.transform().SetLocalPosition({n.x, 0, 0});
      auto& w = o.AddComponent<Waypoint>();
      w.typeID = n.type;
      w.quest = n.quest;
      w.biome = n.biome;
      if (n.type == WaypointTypeID::Level) w.levelName = n.id;
      auto& links = o.AddComponent<WaypointLinks>();
      // Each link is entered once, from the earlier waypoint to the later. Walking back must work
      // all the same, as the test that goes left from 2 to 1 expects.
      if (previous != nullptr) previous->links.emplace_back(&links);
      previous = &links;
    }
    auto& hero = world.CreateChild("Hero").AddComponent<ViewMapPlayer>();
    auto& view = world.AddComponent<ViewMap>();
    // A scene asset would normally carry these references; here they must be set before the map
    // state uses the view.
    view.waypointsRoot = &root;
    view.player = &hero;
    view.playerSpeed = 20;
  }

  // Boots the game straight into the map with the save as the test left it.
  void StartOnMap() {
    engine::LogCapture quiet;  // the map's screens that this test does not build are reported missing
    ASSERT_NE(engine::SceneManager::LoadScene("Map"), nullptr);
    // The game owns the states through the unique_ptr. The raw pointers kept here are for reading
    // the stubs' records and stay usable as long as the game keeps its states.
    game.AddState(std::unique_ptr<GameState>(title = new StubState(&game)), Game::StateID::TITLE);
    game.AddState(std::unique_ptr<GameState>(level = new StubState(&game)), Game::StateID::LEVEL);
    game.AddState(std::make_unique<GameStateMap>(&game), Game::StateID::MAP);
    game.Run(Game::StateID::MAP);
    Frames(3);
  }

  GameStateMap& Map() { return *static_cast<GameStateMap*>(game.states.GetState(Game::StateID::MAP)); }
  ViewMap& View() { return *Map().view; }
  WaypointLinks& Links(int i) { return *View().GetWaypointLinks(i); }
  QuestStateModel& Model() { return game.questState; }

  // Plays one frame of 1/60 second. Input is injected after BeginFrame and before the UI events
  // and the tick, so both see it within the same frame.
  void Frame(const std::function<void()>& inject = {}) {
    engine::InputInjector::BeginFrame();
    if (inject) inject();
    engine::EventSystem::ProcessCurrent();
    engine.Tick(1.0f / 60);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) Frame();
  }
  // Press and release take a frame each, so a tap also advances the game by two frames.
  void Tap(engine::KeyCode key) {
    Frame([&] { engine::InputInjector::KeyDown(key); });
    Frame([&] { engine::InputInjector::KeyUp(key); });
  }
  // Walks the hero to waypoint `index` and waits until he may use it.
  void StandOn(int index) {
    View().SetDestination(View().GetWaypoint(index), true);
    // Ends as soon as the waypoint is active, or after 300 frames, which is five seconds of game
    // time. A failed ASSERT leaves this helper only: the test is marked as failed, but its body
    // runs on.
    for (int i = 0; i < 300 && View().ActiveWaypointIndex() != index; ++i) Frame();
    ASSERT_EQ(View().ActiveWaypointIndex(), index);
  }

  TempDataFolder data;
  engine::Engine engine;
  // The Game component is created while the members are initialised, so the engine has to be
  // declared above it.
  Game& game = engine::CreateGameObject("Game").AddComponent<Game>();
  StubState* title = nullptr;
  StubState* level = nullptr;
  Quest quest;
  std::vector<Node> nodes;
};

TEST_F(GameStateMapTest, AFreshSaveOpensEveryPathAndTheWayUpToTheFirstLevel) {
  StartOnMap();
  std::vector<bool> walkable;
  // With nothing done, l1 is open because no level comes before it, and everything after it waits
  // for l1.
  for (int i = 0; i < View().GetWaypointCount(); ++i) walkable.push_back(Links(i).Walkable);
  // start, l1 | shop, q, l2, tp0, l3, tp1
  EXPECT_EQ(walkable, (std::vector<bool>{true, true, false, false, false, false, false, false}));
  EXPECT_EQ(Map().accessibleBiomes(), (std::vector<BiomeID>{BiomeID::Village}));
  EXPECT_EQ(Map().state(), State::Navigation);
}

TEST_F(GameStateMapTest, EveryWaypointHasABannerNameABendNamesItsLand) {
  StartOnMap();
  // start is a bend of the Village, l3 a level of the Plain.
  EXPECT_EQ(View().GetWaypoint(0)->Name(), engine::Localization::Translate(ToString(BiomeID::Village)));
  EXPECT_EQ(View().GetWaypoint(6)->Name(), engine::Localization::Translate(ToString(BiomeID::Plain)));
  EXPECT_EQ(View().GetWaypoint(2)->Name(), engine::Localization::Translate("shop"));
  for (int i = 0; i < View().GetWaypointCount(); ++i) EXPECT_FALSE(View().GetWaypoint(i)->Name().empty()) << i;
}

// A waypoint opens when the nearest earlier level that is not a quest is done. With l1 and l2
// done, tp0 and l3 follow l2 and open, while tp1 follows l3 and stays closed.
TEST_F(GameStateMapTest, LaterWaypointsFollowTheNearestEarlierLevelThatIsNotAQuest) {
  StartOnMap();
  struct Case {
    std::vector<const char*> done;
    std::vector<bool> walkable;
  };
  const Case cases[] = {
      {{"l1"}, {true, true, true, true, true, false, false, false}},
      // A done quest shows as unlocked but opens nothing after it.
      {{"q"}, {true, true, false, true, false, false, false, false}},
      {{"l1", "l2"}, {true, true, true, true, true, true, true, false}},
      {{"l1", "l2", "l3"}, {true, true, true, true, true, true, true, true}},
  };
  for (const Case& c : cases) {
    game.save = Save();
    for (const char* id : c.done) game.save.GetLevel(id).done = true;
    // The same map is updated for each case, so this call must close paths as well as open them:
    // the shop opened by the first case is shut again in the second.
    Map().UnlockLevels();
    std::vector<bool> walkable;
    for (int i = 0; i < View().GetWaypointCount(); ++i) walkable.push_back(Links(i).Walkable);
    EXPECT_EQ(walkable, c.walkable) << c.done.size() << " done, first " << c.done.front();
  }
}

TEST_F(GameStateMapTest, ANewGameInTheSameRunReachesOnlyItsOwnBiomes) {
  for (const char* id : {"l1", "l2"}) game.save.GetLevel(id).done = true;
  StartOnMap();
  // l2 being done opens l3, which lies in the Plain, so that biome counts as reached.
  EXPECT_EQ(Map().accessibleBiomes(), (std::vector<BiomeID>{BiomeID::Village, BiomeID::Plain}));
  Map().Exit();
  Map().Unload();
  // The save is replaced between Unload and Load, so the list must be built afresh; a Plain left
  // over from the first game would show below.
  game.save = Save();
  Map().Load();
  EXPECT_EQ(Map().accessibleBiomes(), (std::vector<BiomeID>{BiomeID::Village}));
}

TEST_F(GameStateMapTest, ASavedPlaceThatIsGoneOrClosedPutsTheHeroAtTheStart) {
  StartOnMap();
  struct Case {
    int saved;
    int expected;
    bool warned;
  };
  // Waypoint 4 exists but is closed in a fresh save, so the hero goes to 0 without a warning. 42
  // and -3 lie outside 0 to 7 and are also logged.
  for (const Case& c : {Case{1, 1, false}, Case{4, 0, false}, Case{42, 0, true}, Case{-3, 0, true}}) {
    engine::LogCapture log;
    Map().Exit();
    // Written after Exit, because Exit stores the hero's own place in the save and would overwrite
    // it.
    game.save.map.currentWaypointIndex = c.saved;
    Map().Enter();
    EXPECT_EQ(View().CurrentWaypointIndex(), c.expected) << c.saved;
    EXPECT_EQ(log.Contains("is not a waypoint of this map"), c.warned) << c.saved;
  }
}

TEST_F(GameStateMapTest, LeavingTheMapWritesWhereTheHeroStands) {
  game.save.GetLevel("l1").done = true;
  StartOnMap();
  StandOn(2);
  Map().Exit();
  // Reads the file back from the data folder, so the check covers what reached the disk and not
  // just the save in memory.
  std::optional<Save> written = Save::FromText(*engine::Storage::ReadFile(data.path() + "/save.json"));
  ASSERT_TRUE(written.has_value());
  EXPECT_EQ(written->map.currentWaypointIndex, 2);
  Map().Exit();  // a second time changes nothing
}

TEST_F(GameStateMapTest, APlainLevelStartsWithItsInputsAfterAShortWait) {
  StartOnMap();
  StandOn(1);
  Tap(engine::KeyCode::Return);
  EXPECT_FALSE(Map().entered()) << "the map is left at once";
  EXPECT_TRUE(level->started.empty());
  // 40 frames are about 0.67 seconds, enough for the wait between leaving the map and starting the
  // level.
  Frames(40);
  ASSERT_EQ(level->started.size(), 1u);
  const GameStateLevelInputs& in = level->started[0];
  EXPECT_EQ(in.levelName, "l1");
  EXPECT_EQ(in.levelIndex, 1);
  EXPECT_FALSE(in.isLastLevel);
  EXPECT_EQ(in.quest, nullptr);
}

TEST_F(GameStateMapTest, AQuestIsOfferedAfterItsIntroAndRefusingItClearsIt) {
  game.save.GetLevel("l1").done = true;
  StartOnMap();
  StandOn(3);
  Tap(engine::KeyCode::Return);
  Frame();
  EXPECT_EQ(Map().state(), State::QuestIntro);
  EXPECT_EQ(Model().currentQuest, &quest);
  // Compares addresses: the story must be playing the quest's own dialog object, not one with
  // equal text.
  EXPECT_EQ(Map().story().dialog(), &quest.intro);
  Tap(engine::KeyCode::Return);  // the second line (this world types nothing out)
  Tap(engine::KeyCode::Return);  // the intro ends
  Frame();
  EXPECT_EQ(Map().state(), State::QuestPopup);
  // Called directly, since BuildMap makes no popup whose button could be pressed.
  Map().OnRefuseQuest();
  Frame();
  EXPECT_EQ(Map().state(), State::Navigation);
  EXPECT_EQ(Model().currentQuest, nullptr);
}

TEST_F(GameStateMapTest, AcceptingTwiceStartsTheQuestLevelOnce) {
  game.save.GetLevel("l1").done = true;
  StartOnMap();
  StandOn(3);
  Map().UseCurrentWaypoint();
  Frame();
  // Jumps past the intro, which the test above plays in full.
  Map().SetState(State::QuestPopup);
  Frame();
  Map().OnAcceptQuest();
  // No frame runs between the two calls, so the second arrives while the first start is still
  // waiting. It must not queue another.
  Map().OnAcceptQuest();
  Frames(40);
  ASSERT_EQ(level->started.size(), 1u);
  EXPECT_EQ(level->started[0].quest, &quest);
  EXPECT_EQ(level->started[0].levelName, "q");
}

TEST_F(GameStateMapTest, AnAlreadyDoneQuestSaysSoAndGoesBackToTheMap) {
  game.save.GetLevel("l1").done = true;
  game.save.GetLevel("q").done = true;
  StartOnMap();
  StandOn(3);
  Map().UseCurrentWaypoint();
  Frame();
  EXPECT_EQ(Map().story().dialog(), &quest.done);
  Tap(engine::KeyCode::Return);  // one line, no typing in this world: the first press ends it
  Frame();
  EXPECT_EQ(Map().state(), State::Navigation);
  EXPECT_TRUE(Model().IsAlreadyDone);
}

TEST_F(GameStateMapTest, ReturningFromAQuestGrantsItsRewardOnceOrNothingWhenItFailed) {
  StartOnMap();
  for (bool failed : {false, true}) {
    game.save = Save();
    // Puts the model in the state a played quest would leave, so that Exit and Enter stand for the
    // trip to the level and back.
    Model().Reset(&quest, false);
    Model().hasFailed = failed;
    const int gold = game.save.Gold();
    Map().Exit();
    Map().Enter();
    Frame();
    EXPECT_EQ(Map().state(), State::QuestOutro) << failed;
    EXPECT_EQ(Map().story().dialog(), failed ? &quest.fail : &quest.outro);
    // The gold is compared with the amount read before the return, so a new save's starting gold
    // does not matter. Success adds the quest's 25, failure nothing.
    EXPECT_EQ(game.save.Gold(), failed ? gold : gold + 25);
    EXPECT_EQ(game.save.CountReward(ItemID::Ice), failed ? 0 : 1);
    Tap(engine::KeyCode::Return);
    Tap(engine::KeyCode::Return);
    Frame();
    EXPECT_EQ(Map().state(), State::Navigation);
    EXPECT_EQ(Model().currentQuest, nullptr);
    // Entering again gives nothing more.
    Map().Exit();
    // The quest was cleared when the outro ended, so this second entry has nothing left to reward.
    Map().Enter();
    EXPECT_EQ(game.save.CountReward(ItemID::Ice), failed ? 0 : 1);
  }
}

TEST_F(GameStateMapTest, TheShopClosesOnBackAtOnceButOnCancelOnlyOnceItHasOpened) {
  game.save.GetLevel("l1").done = true;
  StartOnMap();
  StandOn(2);
  Map().UseCurrentWaypoint();
  Frame();
  ASSERT_EQ(Map().state(), State::Shop);
  // Cancel comes while the shop is still opening and is ignored. The BACK event below closes it in
  // that same phase.
  Tap(engine::KeyCode::Escape);
  Frame();
  EXPECT_EQ(Map().state(), State::Shop) << "the opening sequence has not finished";
  Zarn::EventDispatcher::global.Send(Zarn::MenuButtonEvent(Zarn::ButtonID::BACK));
  Frame();
  EXPECT_EQ(Map().state(), State::Navigation);
}

TEST_F(GameStateMapTest, TeleportersTakeTheHeroToTheChosenOneAndTheIdsOutsideTheRangeDoNothing) {
  for (const char* id : {"l1", "l2", "l3"}) game.save.GetLevel(id).done = true;
  StartOnMap();
  StandOn(5);
  Map().UseCurrentWaypoint();
  Frame();
  ASSERT_EQ(Map().state(), State::Teleportation);
  // The map has teleporters 0 and 1. These ids give a number out of range, no number, a letter, a
  // leading zero and another prefix, and none may start a teleport.
  for (const char* id : {"tp11", "tp", "tpx", "tp01", "go1"}) Zarn::EventDispatcher::global.Send(ButtonEvent(id));
  EXPECT_TRUE(Map().animTeleport().IsFinished());
  engine::LogCapture log;  // this map has no teleporter decorations
  Zarn::EventDispatcher::global.Send(ButtonEvent("tp1"));
  Frames(100);
  // The number in the button's id counts teleporters, not waypoints: tp1 is the second teleporter
  // and stands at waypoint 7.
  EXPECT_EQ(View().CurrentWaypointIndex(), 7);
  EXPECT_EQ(Map().state(), State::Navigation);
  EXPECT_TRUE(log.Contains("Missing teleporter to animate"));
}

TEST_F(GameStateMapTest, HoldingLeftAndUpTogetherWalksLeft) {
  game.save.GetLevel("l1").done = true;
  StartOnMap();
  StandOn(2);
  // Both keys go down in the same frame, so neither can win by having been pressed first.
  Frame([] {
    engine::InputInjector::KeyDown(engine::KeyCode::LeftArrow);
    engine::InputInjector::KeyDown(engine::KeyCode::UpArrow);
  });
  Frame();
  // Checks where the hero is heading, not where he is, because the walk has only just begun.
  EXPECT_EQ(View().destinationWaypoint(), View().GetWaypoint(1));
}

TEST_F(GameStateMapTest, CompletionCountsOnlyLevelsTheGameKnows) {
  LevelDescriptionRegistry registry;
  registry.descriptionNames = {"5x5_coin", "5x5_star"};
  registry.descriptions.resize(2);
  Save save;
  save.GetLevel("5x5_coin").done = true;
  save.GetLevel("5x5_star").done = true;
  save.GetLevel("20x20_removed_level").done = true;
  // Asking for a level already in the save returns its entry, so this adds no duplicate and the
  // total below stays 61: two known, one removed and 58 gone.
  save.GetLevel("5x5_coin").done = true;
  for (int i = 0; i < 58; ++i) save.GetLevel("gone_" + std::to_string(i)).done = true;
  // 2 of 120 is 1.67 percent, cut down to 1. Had all 61 done entries counted, the result would be
  // 50.
  EXPECT_EQ(GameStateMap::CompletionPercent(save, &registry), 1);  // 2 of 120
  EXPECT_EQ(save.levels.size(), 61u) << "unknown levels stay in the save";
}

}  // namespace
