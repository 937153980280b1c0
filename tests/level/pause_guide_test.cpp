// The guide opened from the level's pause menu, in the real game with its scenes and keys.
#include <gtest/gtest.h>

#include "app/game_tutorial_view.h"
#include "app/tutorial_view.h"
#include "booted_game.h"
#include "foundation/event_dispatcher.h"
#include "foundation/game_events.h"
#include "level/game_state_level.h"
#include "level/view_pause.h"
#include "persistence/achievements.h"
#include "presentation/audio/music_manager.h"

namespace {

using engine::KeyCode;

// Sends the button's event straight to the global dispatcher, with no pointer, focus or selection
// involved. A test can therefore press a button of a menu that is covered, which a player's input
// might not reach.
void Press(Zarn::ButtonID id) { Zarn::EventDispatcher::global.Send(Zarn::MenuButtonEvent(id)); }

// Boots the game, then plays a small village level and picks out its pause menu and guide. The raw
// pointers are borrowed from objects that world keeps alive; world is declared first, so it is
// destroyed last.
class PauseGuide : public ::testing::Test {
 protected:
  void SetUp() override {
    // Looked up before the level is played, so this is the title's guide. The last test compares
    // against this pointer.
    titleGuide = world.Find<TutorialView>();
    ASSERT_NE(titleGuide, nullptr);
    world.game().states.Play(Game::StateID::LEVEL,
                             GameStateLevelInputs(3, "5x5_coin", false, BiomeID::Village, nullptr, false));
    ASSERT_TRUE(world.FramesUntil([&] { return world.InState(Game::StateID::LEVEL); }));
    world.Frames(2);
    level = static_cast<GameStateLevel*>(world.game().states.GetState(Game::StateID::LEVEL));
    pause = level->pauseView.get();
    ASSERT_NE(pause, nullptr);
    // The dynamic_cast is a check in itself: it gives null if the pause menu holds some other kind
    // of tutorial view.
    guide = dynamic_cast<GameTutorialView*>(pause->tutorialView.get());
    ASSERT_NE(guide, nullptr);
    EXPECT_FALSE(guide->IsVisible());
  }
  // -2 means there is no menu at all, which keeps it apart from the -1 the test expects while the
  // guide has the selection.
  int SelectedEntry() const { return pause->menu ? pause->menu->selectedIndex() : -2; }

  BootedGame world;
  TutorialView* titleGuide = nullptr;
  GameStateLevel* level = nullptr;
  ViewPause* pause = nullptr;
  GameTutorialView* guide = nullptr;
};

TEST_F(PauseGuide, HowToPlayOpensTheGuideOverThePauseMenuAndCancelReturnsToIt) {
  world.TapKey(KeyCode::Escape);
  ASSERT_TRUE(pause->IsInteractable());
  world.TapKey(KeyCode::DownArrow);
  // This has to stop the test on a mismatch, because the Return below activates whatever entry is
  // selected.
  ASSERT_EQ(SelectedEntry(), ViewPause::ENTRY_TUTORIAL);
  EXPECT_FALSE(Achievements::IsUnlocked(AchievementIDs::SCREEN_TUTO));
  world.TapKey(KeyCode::Return);

  EXPECT_TRUE(guide->IsVisible());
  EXPECT_TRUE(Achievements::IsUnlocked(AchievementIDs::SCREEN_TUTO)) << "the level's guide counts as seen";
  world.Frames(40);  // the level's track fades out first
  EXPECT_EQ(MusicManager::Get()->CurrentMusic(), world.game().musics.tuto);
  EXPECT_TRUE(pause->IsVisible());
  EXPECT_FALSE(pause->IsInteractable()) << "the guide holds the focus";
  EXPECT_EQ(SelectedEntry(), -1) << "the guide holds the selection";
  // The pause menu's choices do nothing under the guide.
  Press(Zarn::ButtonID::RETRY);
  Press(Zarn::ButtonID::RESUME);
  // A few frames let a wrongly accepted press take effect before the checks. A retry would show as
  // a pending next state, a resume as a level no longer paused.
  world.Frames(3);
  EXPECT_TRUE(world.InState(Game::StateID::LEVEL));
  EXPECT_EQ(world.game().states.nextState(), nullptr) << "no retry under the guide";
  EXPECT_TRUE(level->isPaused());
  world.TapKey(KeyCode::RightArrow);
  EXPECT_EQ(guide->pages->currentPageIndex(), 1);

  // Cancel closes the guide only: the pause menu has the focus again, on the guide's entry.
  world.TapKey(KeyCode::Escape);
  EXPECT_FALSE(guide->IsVisible());
  EXPECT_TRUE(pause->IsInteractable());
  EXPECT_EQ(SelectedEntry(), ViewPause::ENTRY_TUTORIAL);
  EXPECT_TRUE(level->isPaused()) << "the cancel that closed the guide did not resume";
  // The music is given the same 40 frames to change back, then compared with the track the level
  // itself reports.
  world.Frames(40);
  EXPECT_EQ(MusicManager::Get()->CurrentMusic(), level->currentMusic());
  // Opened again, it starts at its first page; its back button closes it as well.
  world.TapKey(KeyCode::Return);
  ASSERT_TRUE(guide->IsVisible());
  EXPECT_EQ(guide->pages->currentPageIndex(), 0);
  world.TapKey(KeyCode::Return);
  EXPECT_FALSE(guide->IsVisible());
  EXPECT_TRUE(pause->IsInteractable());
  world.TapKey(KeyCode::Escape);
  EXPECT_FALSE(pause->IsVisible());
  // The menu is hidden first; the level's paused flag is checked one frame later.
  world.Frame();
  EXPECT_FALSE(level->isPaused());
}

TEST_F(PauseGuide, TheLevelsGuideLeavesTheTitlesInPlace) {
  // Both guides exist at this point, and a lookup by type must still tell them apart.
  EXPECT_EQ(world.Find<TutorialView>(), titleGuide);
  EXPECT_EQ(world.Find<GameTutorialView>(), guide);
  level->ShowPauseMenu();
  world.Frame();
  Press(Zarn::ButtonID::BACK_TO_MAP);
  ASSERT_TRUE(world.FramesUntil([&] { return world.InState(Game::StateID::MAP); }));
  EXPECT_EQ(world.Find<GameTutorialView>(), nullptr) << "gone with the level's screen";
  EXPECT_EQ(world.Find<TutorialView>(), titleGuide);
}

}  // namespace
