// The creatures' pixel art as the fight and the map will play it: a monster's frames swap in place,
// so a missing frame or one drawn on another canvas shows as a blank or a jump on screen.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "content/level_content.h"
#include "engine/log.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_library.h"
#include "engine/resources.h"

namespace {

namespace fs = std::filesystem;
using engine::LogCapture;
using engine::SpritePtr;

// "idle_0" is also the frame whose canvas the other four are measured against.
const std::vector<std::string> MONSTER_FRAMES = {"idle_0", "idle_1", "attack", "hit", "death"};

// Gives the names of the direct subfolders, without their paths and in no set order; plain files
// are skipped. A missing folder makes the iterator throw, which fails the calling test instead of
// passing as an empty list.
std::vector<std::string> Folders(const std::string& below) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(engine::Resources::Root() + "/" + below)) {
    if (entry.is_directory()) names.push_back(entry.path().filename().string());
  }
  return names;
}

// Checks that every frame loads quietly, on the canvas of the first one, feet on the pivot.
void ExpectFrames(const std::string& folder, const std::vector<std::string>& frames, engine::Rect canvas,
                  engine::Vec2 pivot) {
  for (const std::string& frame : frames) {
    LogCapture log;
    SpritePtr sprite = engine::SpriteLibrary::Get(folder + "/" + frame);
    // A failed ASSERT leaves this helper only: the frames after it go unchecked, but the calling
    // test carries on with its next folder.
    ASSERT_NE(sprite, nullptr) << folder << "/" << frame;
    EXPECT_TRUE(log.lines().empty()) << folder << "/" << frame;
    EXPECT_EQ(sprite->rect(), canvas) << folder << "/" << frame;
    EXPECT_EQ(sprite->pivot(), pivot) << folder << "/" << frame;
  }
}

// The canvas is taken from the monster's own first frame, so either size is accepted but not a
// mix: a 48 x 48 idle with a 32 x 32 attack fails in ExpectFrames.
TEST(CreatureArtTest, EveryMonsterHasItsFiveFramesOnOneCanvas) {
  const std::vector<std::string> monsters = Folders("Sprites/Monsters");
  ASSERT_FALSE(monsters.empty());
  for (const std::string& id : monsters) {
    SpritePtr idle = engine::SpriteLibrary::Get("Sprites/Monsters/" + id + "/idle_0");
    ASSERT_NE(idle, nullptr) << id;
    const engine::Rect canvas = idle->rect();
    // Monsters are drawn on 32 x 32, bosses on 48 x 48.
    EXPECT_TRUE(canvas == engine::Rect(0, 0, 32, 32) || canvas == engine::Rect(0, 0, 48, 48)) << id;
    // The pivot (0.5, 0) is the middle of the bottom edge, x = 16 on a canvas 32 wide.
    ExpectFrames("Sprites/Monsters/" + id, MONSTER_FRAMES, canvas, engine::Vec2(0.5f, 0));
  }
}

// Gathers the monster ids from the level records first and looks for their art afterwards; the
// sets make a monster used by many levels count once.
TEST(CreatureArtTest, EveryMonsterALevelNamesHasItsArtAndBossesTheBigCanvas) {
  std::set<std::string> named;
  std::set<std::string> bosses;
  for (const std::string& level : Folders("Levels")) {
    LogCapture log;
    std::optional<LevelContent> content = LevelContent::Load(level);
    ASSERT_TRUE(content.has_value()) << level;
    for (const std::string* id : {&content->monsterPrefab, &content->monsterPrefab2, &content->monsterPrefab3}) {
      // An empty slot means no monster there and must not be looked up as art.
      if (!id->empty()) named.insert(*id);
    }
    // Only the first slot of a boss level calls for the big canvas. A boss level without a monster
    // adds an empty id, which matches nothing in the named set.
    if (content->IsBoss()) bosses.insert(content->monsterPrefab);
  }
  ASSERT_FALSE(named.empty());
  for (const std::string& id : named) {
    LogCapture log;
    SpritePtr idle = engine::SpriteLibrary::Get("Sprites/Monsters/" + id + "/idle_0");
    ASSERT_NE(idle, nullptr) << "a level names the monster \"" << id << "\", which has no art";
    // A monster that is a boss in one level and an ordinary one in another is expected at 48 here.
    const int side = bosses.count(id) != 0 ? 48 : 32;
    EXPECT_EQ(idle->rect(), engine::Rect(0, 0, side, side)) << id;
  }
}

TEST(CreatureArtTest, BothHeroesHaveTheirMapAnimationsAvatarAndPortrait) {
  for (const std::string hero : {"boy", "girl"}) {
    const std::string folder = "Sprites/Heroes/" + hero;
    ExpectFrames(folder, {"idle_0", "idle_1", "walk_0", "walk_1", "walk_2", "walk_3", "win_0", "win_1"},
                 engine::Rect(0, 0, 16, 24), engine::Vec2(0.5f, 0));
    // The avatar is pinned at its centre, unlike the map frames and the portrait, which stand on
    // their bottom edge.
    ExpectFrames(folder, {"avatar"}, engine::Rect(0, 0, 32, 32), engine::Vec2(0.5f, 0.5f));
    ExpectFrames(folder, {"portrait"}, engine::Rect(0, 0, 48, 64), engine::Vec2(0.5f, 0));
  }
}

TEST(CreatureArtTest, EveryCharacterHasItsFigureAndPortrait) {
  const std::vector<std::string> characters = Folders("Sprites/Characters");
  ASSERT_FALSE(characters.empty());
  for (const std::string& id : characters) {
    const std::string folder = "Sprites/Characters/" + id;
    ExpectFrames(folder, {"idle_0", "idle_1"}, engine::Rect(0, 0, 16, 24), engine::Vec2(0.5f, 0));
    // A character's portrait is smaller than a hero's, 32 x 32 against 48 x 64, and is pinned at
    // its centre.
    ExpectFrames(folder, {"portrait"}, engine::Rect(0, 0, 32, 32), engine::Vec2(0.5f, 0.5f));
  }
}

}  // namespace
