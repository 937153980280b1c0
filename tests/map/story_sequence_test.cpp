/*
 * Checks that a sequence shows one child page at a time, stays on the last one when asked for
 * more, and starts over when its object is shown again.
 */
#include "map/story_sequence.h"

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/game_object.h"

namespace {

TEST(StorySequenceTest, ShowsOnePageAtATimeAndStopsAtTheLastUntilShownAgain) {
  engine::Engine engine;
  engine::GameObject& root = engine::CreateGameObject("Story");
  // Hidden while the pages and the component are added, so that the sequence starts with all three
  // in place.
  root.SetActive(false);
  for (const char* name : {"one", "two", "three"}) root.CreateChild(name);
  auto& story = root.AddComponent<StorySequence>();
  root.SetActive(true);
  auto shown = [&] {
    std::string pages;
    for (int i = 0; i < root.childCount(); ++i) pages += root.child(i)->activeSelf() ? '1' : '0';
    return pages;
  };
  EXPECT_EQ(shown(), "100");
  EXPECT_TRUE(story.NextPage());
  EXPECT_TRUE(story.NextPage());
  EXPECT_EQ(shown(), "001");
  EXPECT_FALSE(story.NextPage());
  EXPECT_EQ(shown(), "001");
  root.SetActive(false);
  root.SetActive(true);
  EXPECT_EQ(shown(), "100") << "shown again, it starts over";
  EXPECT_EQ(story.currentPageIndex(), 0);
}

}  // namespace
