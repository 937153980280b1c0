/*
 * Runs the title as a state whose menu buttons arrive as events. Enter binds the views, hides the
 * sub-screens and starts listening; OnMenuButton opens a sub-screen, quits or begins the
 * departure. Leaving by play is spread over time: the listener and music stop at once, LateUpdate
 * cuts navigation, and the next state starts after a delay.
 */
#include "app/game_state_title.h"

#include "app/credits_view.h"
#include "app/options_view.h"
#include "app/tutorial_view.h"
#include "app/view_title.h"
#include "engine/audio/audio.h"
#include "engine/engine.h"
#include "engine/routines.h"
#include "engine/screen.h"
#include "engine/ui/event_system.h"
#include "foundation/event_dispatcher.h"
#include "game/game.h"
#include "presentation/audio/music_manager.h"
#include "presentation/view.h"

void GameStateTitle::DeclareInjections(Injector& in) {
  in.Inject(titleView);
  in.Inject(tutorialView);
  in.Inject(optionsView);
  in.Inject(creditsView);
}

// The gender stays None until a hero has been chosen, so it tells whether a game exists.
bool GameStateTitle::CanContinue() const { return _game->save.GetGender() != Gender::None; }

void GameStateTitle::Enter() {
  _mustExit = false;
  ShowRootGameObjects(true);
  View::binder.InjectAll(*this);
  if (titleView) {
    titleView->SetVisible(true);
    titleView->Refresh(CanContinue());
  }
  // The sub-screens may be visible when the scene is built or left open from before; each entry
  // starts on the bare menu.
  if (tutorialView) tutorialView->SetVisible(false);
  if (optionsView) optionsView->SetVisible(false);
  if (creditsView) creditsView->SetVisible(false);
  Zarn::EventDispatcher::global.AddListener<Zarn::MenuButtonEvent>(this, &GameStateTitle::OnMenuButton);
  if (MusicManager* music = MusicManager::Get()) music->PlayMusic(_game->musics.title);
  if (titleView) titleView->SelectEntry(0);
  // Start-up time as a player sees it: from launch to this screen on the display.
  static bool s_firstTitle = true;
  // Only the first entry in a run is reported; coming back from the map is not a start-up.
  if (s_firstTitle) engine::Screen::ReportWhenShown("Title");
  s_firstTitle = false;
}

// Also called directly by the play button and by LateUpdate, ahead of any state change, so
// whatever is added here must bear being run more than once.
void GameStateTitle::Exit() {
  Zarn::EventDispatcher::global.RemoveListener<Zarn::MenuButtonEvent>(this, &GameStateTitle::OnMenuButton);
  if (MusicManager* music = MusicManager::Get()) music->StopMusic();
}

void GameStateTitle::Unload() { ShowRootGameObjects(false); }

void GameStateTitle::LateUpdate(float) {
  // Set only by the play button. It acts once, in the late update that follows, and then clears
  // itself.
  if (!_mustExit) return;
  if (engine::EventSystem* events = engine::EventSystem::current()) events->SetSendNavigationEvents(false);
  Exit();
  _mustExit = false;
}

void GameStateTitle::OnMenuButton(Zarn::MenuButtonEvent e) {
  switch (e.id) {
    case Zarn::ButtonID::PLAY: {
      // Removing the listener first means a second press during the delay cannot schedule another
      // departure.
      Exit();
      _mustExit = true;
      Game* game = _game;
      engine::Routines::InvokeAfter(*game, EXIT_DELAY, [this, game] {
        // Whether a game exists is asked when the 0.8 s are over, not when the button is pressed.
        game->states.Play(CanContinue() ? Game::StateID::MAP : Game::StateID::INTRO);
      });
      break;
    }
    case Zarn::ButtonID::OPTIONS:
      if (optionsView) optionsView->SetVisible(true);
      break;
    case Zarn::ButtonID::TUTORIAL:
      if (tutorialView) tutorialView->SetVisible(true);
      break;
    case Zarn::ButtonID::CREDITS:
      if (creditsView) creditsView->SetVisible(true);
      break;
    case Zarn::ButtonID::QUIT:
      // Silence at once: the quit takes effect only after the frame.
      if (MusicManager::Get() != nullptr) engine::Audio::SetListenerEnabled(false);
      engine::Engine::RequestQuit();
      break;
    default:
      break;
  }
}
