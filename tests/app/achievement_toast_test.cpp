/*
 * Boots the game to the title, unlocks achievements and follows the toast through its queue: the
 * first is shown while the second waits, then each gives way after its time. Along the way it
 * checks that the toast leaves selection and pointer alone and follows a language change.
 */
#include "app/achievement_toast.h"

#include <gtest/gtest.h>

#include "app/view_title.h"
#include "booted_game.h"
#include "engine/ui/graphic.h"
#include "persistence/achievements.h"

namespace {

// Gives nullptr if the scene, canvas or component is missing, so the test fails on its assertion
// instead of crashing.
AchievementToast* Toast() {
  engine::Scene* global = engine::SceneManager::GetSceneByName("GLOBAL");
  engine::GameObject* canvas = global != nullptr ? global->FindRoot("Toast Canvas") : nullptr;
  return canvas != nullptr ? canvas->GetComponent<AchievementToast>() : nullptr;
}

std::string Shown(const engine::Handle<LocalizedText>& text) {
  return text ? text->GetComponent<engine::UIText>()->text() : "";
}

TEST(AchievementToast, EachFirstUnlockIsShownInTurnInThePlayersLanguageWithoutTakingInput) {
  BootedGame world;
  world.WaitForTitleInput();
  AchievementToast* toast = Toast();
  ASSERT_NE(toast, nullptr);
  engine::GameObject* selected = world.Selected();
  ASSERT_NE(selected, nullptr);
  EXPECT_FALSE(toast->panel->activeSelf());

  Achievements::Unlock(AchievementIDs::FIRST_GRID);
  Achievements::Unlock(AchievementIDs::SAVY);
  Achievements::Unlock(AchievementIDs::FIRST_GRID);  // granted again: nothing new
  world.Frame();
  ASSERT_TRUE(toast->panel->activeSelf());
  EXPECT_EQ(Shown(toast->nameText), "First grid");
  EXPECT_EQ(Shown(toast->descriptionText), "Solve your first grid.");
  // Three calls but two different achievements: one is showing, so one waits.
  EXPECT_EQ(toast->pendingCount(), 1);
  // It never takes the selection or a pointer press.
  EXPECT_EQ(world.Selected(), selected);
  std::vector<engine::Graphic*> graphics;
  toast->panel->GetComponentsInChildren(graphics);
  ASSERT_FALSE(graphics.empty());
  for (engine::Graphic* g : graphics) EXPECT_FALSE(g->raycastTarget()) << g->gameObject().name();

  // Changed while the toast is up: the text must follow without a new toast.
  engine::Localization::SetCurrentLanguage("French");
  EXPECT_EQ(Shown(toast->nameText), "Premi\u00e8re grille");

  // One toast's length at 60 frames a second, sliding in and out included; the cast rounds down,
  // and 2 frames are added as slack.
  const int toastFrames = static_cast<int>((2 * AchievementToast::SLIDE_TIME + AchievementToast::SHOW_TIME) * 60) + 2;
  world.Frames(toastFrames);
  ASSERT_TRUE(toast->isShowing());
  EXPECT_EQ(toast->showingId(), AchievementIDs::SAVY);
  world.Frames(toastFrames);
  EXPECT_FALSE(toast->isShowing());
  EXPECT_FALSE(toast->panel->activeSelf());
}

}  // namespace
