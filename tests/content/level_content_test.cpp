/*
 * Tests level records from two sides: the properties derived from a level's fields, set by hand,
 * and the loading of records from a test data folder, at once or through the engine's tick. A
 * level's kind, attack timer and hit chances follow from a few fields with a fixed precedence,
 * which the tables and cases pin down. Loading separates two grades of trouble: a bad field costs
 * a warning and keeps its default, while a bad file costs an error and yields no level. Two pieces
 * of global state, the resource root and the tuning values, are changed and must be put back.
 */
#include "content/level_content.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/resources.h"
#include "foundation/cvar_list.h"

namespace {

using engine::LogCapture;
using engine::LogLevel;

// Points the resource root at the test records for the length of one test. Tests that build their
// levels by hand don't need it and use plain TEST.
class RecordsRoot : public testing::Test {
 protected:
  void SetUp() override {
    _previous = engine::Resources::Root();
    engine::Resources::SetRoot(std::string(GRIDBOUND_TEST_DATA_DIR) + "/puzzle/records");
  }
  void TearDown() override { engine::Resources::SetRoot(_previous); }
  // Spells a path the way the log messages do, with the root in front.
  std::string File(const std::string& path) const { return engine::Resources::Root() + "/" + path; }
  std::string _previous;
};

// One row of the table below: the fields put into a level, then the answers expected from it. Rows
// are filled by position, so a new member must be added to each row at the same place.
struct Kind {
  const char* name;
  const char* prefab;
  const char* prefab2;
  const char* prefab3;
  bool isBoss;
  float attackTimer;
  bool isMonster, isChest, hasAttackTimer;
  int monsterCount;
};

class LevelKindTest : public testing::TestWithParam<Kind> {};

TEST_P(LevelKindTest, DerivedProperties) {
  const Kind& k = GetParam();
  LevelContent c;
  c.monsterPrefab = k.prefab;
  c.monsterPrefab2 = k.prefab2;
  c.monsterPrefab3 = k.prefab3;
  c.isBoss = k.isBoss;
  c.attackTimer = k.attackTimer;
  // Boss, monster and chest exclude one another in these rows. The boss flag comes first, even
  // with no monster named; otherwise the first slot decides between monster and chest.
  EXPECT_EQ(c.IsMonster(), k.isMonster);
  EXPECT_EQ(c.IsBoss(), k.isBoss);
  EXPECT_EQ(c.IsChest(), k.isChest);
  // A timer needs both a value above 0 and a level that is not a chest: the chests carry 10 and
  // still have none.
  EXPECT_EQ(c.HasAttackTimer(), k.hasAttackTimer);
  // Counts the filled slots whatever the kind, hence 2 for a chest with only its later slots set.
  EXPECT_EQ(c.MonsterCount(), k.monsterCount);
}

// The function at the end names each case after its row. GoogleTest needs these names to be unique
// and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Kinds, LevelKindTest,
    testing::Values(Kind{"OneMonster", "slime", "", "", false, 10, true, false, true, 1},
                    Kind{"ThreeMonsters", "bat", "bat", "rat", false, 10, true, false, true, 3},
                    Kind{"MonsterWithoutTimer", "slime", "", "", false, 0, true, false, false, 1},
                    Kind{"BossWithOneTemplate", "goblin_chief", "", "", true, 10, false, false, true, 1},
                    Kind{"BossWithoutTemplate", "", "", "", true, 10, false, false, true, 0},
                    Kind{"Chest", "", "", "", false, 10, false, true, false, 0},
                    // Without a first monster the level is a chest, whatever the other slots hold.
                    Kind{"ChestWithLaterSlots", "", "bat", "rat", false, 10, false, true, false, 2}),
    [](const testing::TestParamInfo<Kind>& info) { return std::string(info.param.name); });

TEST(LevelContentTest, HitChances) {
  CVarList tuning;
  tuning.defaultMissChance = 0.25f;
  tuning.defaultCriticalChance = 0.125f;
  // Replaces the tuning for the whole process, so the Reload at the end of the test must stay, or
  // later tests would see these chances.
  CVarList::Override(tuning);

  LevelContent monster;
  monster.monsterPrefab = "slime";
  EXPECT_FLOAT_EQ(monster.MissChance(), 0.25f);
  EXPECT_FLOAT_EQ(monster.CriticalChance(), 0.125f);

  // The level's own chances count only once this flag is off; until then the tuning values answer.
  monster.useDefaultHitChances = false;
  monster.missChance = 0.3f;
  monster.criticalChance = 0.2f;
  EXPECT_FLOAT_EQ(monster.MissChance(), 0.3f);
  EXPECT_FLOAT_EQ(monster.CriticalChance(), 0.2f);

  // The copy keeps its own 0.3 and 0.2 with the flag off, yet a boss ignores them: it is never
  // missed and each hit is critical.
  LevelContent boss = monster;
  boss.isBoss = true;
  EXPECT_FLOAT_EQ(boss.MissChance(), 0);
  EXPECT_FLOAT_EQ(boss.CriticalChance(), 1);
  CVarList::Reload();
}

TEST_F(RecordsRoot, LoadsEveryField) {
  LogCapture log;
  std::optional<LevelContent> c = LevelContent::Load("full_level");
  ASSERT_TRUE(c.has_value());
  EXPECT_EQ(log.lines().size(), 0u);
  EXPECT_EQ(c->monsterName, "Two bats and a rat");
  EXPECT_EQ(c->monsterPrefab, "bat");
  // The three slots have different weights and timers, so a loader that read one slot's field into
  // another would be caught.
  EXPECT_EQ(c->monsterLifeWeigth, 2);
  EXPECT_FLOAT_EQ(c->attackTimer, 7.5f);
  EXPECT_EQ(c->monsterPrefab2, "bat");
  EXPECT_EQ(c->monsterLifeWeigth2, 3);
  EXPECT_FLOAT_EQ(c->attackTimer2, 8);
  EXPECT_EQ(c->monsterPrefab3, "rat");
  EXPECT_EQ(c->monsterLifeWeigth3, 4);
  EXPECT_FLOAT_EQ(c->attackTimer3, 9.25f);
  EXPECT_FALSE(c->isBoss);
  EXPECT_EQ(c->levelDesign, "Levels/full_level/design");
  EXPECT_EQ(c->animation, "bat_dance");
  EXPECT_EQ(c->animationClip, "bat_dance_clip");
  EXPECT_EQ(c->chestGoldMin, 5);
  EXPECT_EQ(c->chestGoldMax, 50);
  EXPECT_FALSE(c->useDefaultHitChances);
  EXPECT_FLOAT_EQ(c->MissChance(), 0.3f);
  EXPECT_FLOAT_EQ(c->CriticalChance(), 0.15f);
}

// Two fields have the wrong type and two are absent. The wording of the warning differs, but the
// outcome is the same: the default stays and the rest of the record is still read.
TEST_F(RecordsRoot, MissingAndMistypedFieldsWarnAndKeepDefaults) {
  LogCapture log;
  std::optional<LevelContent> c = LevelContent::Load("sparse_level");
  ASSERT_TRUE(c.has_value());
  const std::string file = File("Levels/sparse_level/content.json");
  EXPECT_EQ(log.Count(LogLevel::Warning, file + ": field \"attackTimer\" should be a number; using its default."), 1);
  EXPECT_EQ(log.Count(LogLevel::Warning, file + ": field \"isBoss\" should be true or false; using its default."), 1);
  EXPECT_EQ(log.Count(LogLevel::Warning, file + ": field \"monsterLifeWeigth\" is missing; using its default."), 1);
  EXPECT_EQ(log.Count(LogLevel::Warning, file + ": field \"useDefaultHitChances\" is missing; using its default."), 1);
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
  EXPECT_EQ(c->monsterPrefab, "slime");
  // These four values are the defaults of LevelContent, so changing a default there means changing
  // it here.
  EXPECT_FLOAT_EQ(c->attackTimer, 10);
  EXPECT_FALSE(c->isBoss);
  EXPECT_EQ(c->monsterLifeWeigth, 1);
  EXPECT_TRUE(c->useDefaultHitChances);
  EXPECT_EQ(c->levelDesign, "Levels/sparse_level/design");
}

TEST_F(RecordsRoot, NotJsonOrMissingLoadsAsNone) {
  LogCapture log;
  EXPECT_FALSE(LevelContent::Load("broken_level").has_value());
  // Must be an ASSERT, since the next line reads the first log entry.
  ASSERT_EQ(log.Count(LogLevel::Error), 1);
  // Only the beginning is compared, because the parser's own message follows it.
  EXPECT_TRUE(log.lines()[0].text.starts_with(File("Levels/broken_level/content.json") + " is not valid JSON: "));

  log.Clear();
  EXPECT_FALSE(LevelContent::Load("no_such_level").has_value());
  EXPECT_EQ(log.Count(LogLevel::Error, "Record \"Levels/no_such_level/content\" not found."), 1);
}

// The resource is put together by hand with status Ok: the text parsed, but into an array. That
// check is separate from the one for broken JSON.
TEST(LevelRecordTest, JsonThatIsNotAnObjectIsNoRecord) {
  engine::JsonResource resource;
  resource.status = engine::JsonResource::Status::Ok;
  resource.value = nlohmann::ordered_json::array({1, 2});
  resource.file = "x/content.json";
  LogCapture log;
  EXPECT_FALSE(IsLevelRecord(resource, "x/content"));
  EXPECT_EQ(log.Count(LogLevel::Error, "x/content.json is not a record (a JSON object is expected)."), 1);
}

TEST_F(RecordsRoot, AsyncLoadCompletesInALaterFrame) {
  engine::Engine engine;
  std::optional<LevelContent> loaded;
  // Kept apart from the result, so that a callback that never came is not mistaken for one that
  // brought no level.
  bool called = false;
  LevelContent::LoadAsync("full_level", [&](std::optional<LevelContent> c) {
    called = true;
    loaded = std::move(c);
  });
  // The callback must not run inside LoadAsync, where a caller may not have finished its own
  // setup; the first tick delivers it.
  EXPECT_FALSE(called);
  engine.Tick(1.0f / 60);
  ASSERT_TRUE(called);
  ASSERT_TRUE(loaded.has_value());
  EXPECT_EQ(loaded->monsterPrefab3, "rat");
}

// The capital K survives, so a level's folder must match the name's case on file systems that tell
// cases apart.
TEST(LevelContentTest, ResourcePathKeepsTheNameAsGiven) {
  EXPECT_EQ(LevelContent::ResourcePath("10x10_Key"), "Levels/10x10_Key/content");
}

}  // namespace
