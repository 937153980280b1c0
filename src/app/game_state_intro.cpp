/*
 * Runs the hero choice as a state: the scene loads in the background, Enter binds the view and
 * listens for PlayEvent, and that event writes the new save and leads to the map.
 */
#include "app/game_state_intro.h"

#include "app/view_intro.h"
#include "foundation/cvar_list.h"
#include "foundation/event_dispatcher.h"
#include "game/game.h"
#include "presentation/view.h"

void GameStateIntro::DeclareInjections(Injector& in) { in.Inject(view); }

void GameStateIntro::Load() {
  GameState::Load();
  _loadOp = engine::SceneManager::LoadSceneAsync(_sceneName);
}

// The operation doubles as the state's memory: none means not loaded, and Unload resets it so the
// next Load starts afresh.
GameState::LoadState GameStateIntro::GetLoadState() {
  if (!_loadOp) return LoadState::NotLoaded;
  return _loadOp->isDone ? LoadState::Loaded : LoadState::Loading;
}

void GameStateIntro::Enter() {
  View::binder.InjectAll(*this);
  if (view) view->gameObject().SetActive(true);
  Zarn::EventDispatcher::global.AddListener<PlayEvent>(this, &GameStateIntro::Play);
}

void GameStateIntro::Exit() { Zarn::EventDispatcher::global.RemoveListener<PlayEvent>(this, &GameStateIntro::Play); }

void GameStateIntro::Unload() {
  if (view) view->gameObject().SetActive(false);
  view = nullptr;
  engine::SceneManager::UnloadSceneAsync(_sceneName);
  _loadOp.reset();
  GameState::Unload();
}

void GameStateIntro::Play(PlayEvent e) {
  Save& save = _game->save;
  // A gender other than None is what the title takes as a game to continue. Gender and gold are
  // both set before the write, so the stored game holds them together.
  save.SetGender(e.gender);
  const CVarList* tuning = CVarList::Get();
  // Without a tuning list, a default-constructed one supplies the gold.
  save.SetGold(tuning != nullptr ? tuning->initialGold : CVarList().initialGold);
  save.Write();
  _game->states.Play(Game::StateID::MAP);
}
