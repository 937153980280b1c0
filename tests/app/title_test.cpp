/*
 * Boots the whole game to its title and checks where the menu entries lead. The saved hero decides
 * the label of the play entry and the next state, the screens opened from the menu give the
 * selection back when they close, and the guide swaps the music while it is open. Most steps send
 * menu events directly, then run frames until the result can be seen.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/credits_view.h"
#include "app/game_state_title.h"
#include "app/options_view.h"
#include "app/tutorial_view.h"
#include "app/view_title.h"
#include "booted_game.h"
#include "engine/storage.h"
#include "foundation/event_dispatcher.h"
#include "foundation/game_events.h"
#include "persistence/achievements.h"
#include "persistence/save.h"
#include "presentation/audio/music_manager.h"

namespace {

using engine::KeyCode;

// Sends the button's event straight to the dispatcher, without moving the menu selection to that
// entry first.
void Press(Zarn::ButtonID id) { Zarn::EventDispatcher::global.Send(Zarn::MenuButtonEvent(id)); }

// Returns -1 when the menu exists but has nothing selected, and -2 when there is no title or menu,
// so that a missing title cannot pass for an open screen.
int SelectedEntry(const BootedGame& world) {
  ViewTitle* title = world.Find<ViewTitle>();
  return title != nullptr && title->menu ? title->menu->selectedIndex() : -2;
}

TEST(Title, ThePlayEntryAndWhereItLeadsFollowTheSavedHero) {
  struct Case {
    Gender gender;
    const char* entry;
    Game::StateID next;
  };
  const Case cases[] = {
      {Gender::None, "New game", Game::StateID::INTRO},
      {Gender::Man, "Continue", Game::StateID::MAP},
      {Gender::Woman, "Continue", Game::StateID::MAP},
  };
  for (const Case& c : cases) {
    // The callback writes the hero to the save before the game boots, because the title takes its
    // label from what is stored.
    BootedGame world([&] {
      Save save = Save::Read();
      save.SetGender(c.gender);
      save.Write();
    });
    ASSERT_TRUE(world.InState(Game::StateID::TITLE));
    // The cast relies on the state registered under TITLE being a GameStateTitle.
    auto* state = static_cast<GameStateTitle*>(world.game().states.GetState(Game::StateID::TITLE));
    EXPECT_EQ(state->CanContinue(), c.gender != Gender::None);
    ViewTitle* title = world.Find<ViewTitle>();
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->textNewOrContinue->text(), c.entry);
    world.WaitForTitleInput();
    // A second press during the wait starts no second switch.
    Press(Zarn::ButtonID::PLAY);
    Press(Zarn::ButtonID::PLAY);
    EXPECT_TRUE(world.FramesUntil([&] { return world.InState(c.next); })) << c.entry;
  }
}

TEST(Title, EachScreenHandsTheSelectionBackToTheEntryThatOpenedIt) {
  BootedGame world;
  world.WaitForTitleInput();
  struct Case {
    Zarn::ButtonID id;
    int entry;
  };
  // The screens are opened one after another in the same world, so each must close fully before
  // the next event is sent.
  for (const Case& c : {Case{Zarn::ButtonID::TUTORIAL, ViewTitle::ENTRY_TUTORIAL},
                        Case{Zarn::ButtonID::OPTIONS, ViewTitle::ENTRY_OPTIONS},
                        Case{Zarn::ButtonID::CREDITS, ViewTitle::ENTRY_CREDITS}}) {
    Press(c.id);
    world.Frames(2);
    EXPECT_EQ(SelectedEntry(world), -1) << "the open screen holds the selection";
    world.TapKey(KeyCode::Escape);
    world.Frame();
    EXPECT_EQ(SelectedEntry(world), c.entry);
    EXPECT_TRUE(world.InState(Game::StateID::TITLE)) << "cancel closed the screen, not the title";
  }
}

TEST(Title, TheGuideGrantsItsAchievementAndPlaysItsOwnMusicWhileOpen) {
  BootedGame world;
  MusicManager* music = MusicManager::Get();
  ASSERT_NE(music, nullptr);
  world.WaitForTitleInput();
  ASSERT_EQ(music->CurrentMusic(), world.game().musics.title);
  // Checked before opening, since the unlock below would prove nothing if the achievement were
  // already there.
  EXPECT_FALSE(Achievements::IsUnlocked(AchievementIDs::SCREEN_TUTO));

  Press(Zarn::ButtonID::TUTORIAL);
  // The music is compared 40 frames after the guide opens, and again 40 frames after it closes,
  // which leaves the change time to happen.
  world.Frames(40);
  EXPECT_TRUE(Achievements::IsUnlocked(AchievementIDs::SCREEN_TUTO));
  EXPECT_EQ(music->CurrentMusic(), world.game().musics.tuto);
  TutorialView* tutorial = world.Find<TutorialView>();
  ASSERT_NE(tutorial, nullptr);
  ASSERT_TRUE(tutorial->pages);
  // Right turns the pages and stops at the last one; confirm closes (the back button has it).
  for (int i = 0; i < 10; ++i) world.TapKey(KeyCode::RightArrow);
  EXPECT_EQ(tutorial->pages->currentPageIndex(), tutorial->pages->pageCount() - 1);
  EXPECT_TRUE(tutorial->IsVisible());
  world.TapKey(KeyCode::Return);
  EXPECT_FALSE(tutorial->IsVisible());
  world.Frames(40);
  EXPECT_EQ(music->CurrentMusic(), world.game().musics.title);
}

}  // namespace
