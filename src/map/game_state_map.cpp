#include "map/game_state_map.h"

#include "engine/random.h"
#include "foundation/event_dispatcher.h"
#include "game/game.h"
#include "level/game_state_level_inputs.h"
#include "map/map_level_list_view.h"
#include "presentation/audio/music_manager.h"
#include "presentation/view.h"

GameStateMap::GameStateMap(Game* game) : GameState(game, "Map") {
  Zarn::EventDispatcher::global.AddListener<PlayerWonEvent>(this, &GameStateMap::OnPlayerWon);
}

GameStateMap::~GameStateMap() {
  Zarn::EventDispatcher::global.RemoveListener<PlayerWonEvent>(this, &GameStateMap::OnPlayerWon);
}

void GameStateMap::Load() {
  ShowRootGameObjects(true);
  View::binder.InjectAll(*this);
  _loadState = LoadState::Loaded;
}

void GameStateMap::Unload() {
  ShowRootGameObjects(false);
  _loadState = LoadState::NotLoaded;
}

void GameStateMap::Enter() {
  _entered = true;
  _hasWon = false;
  Zarn::EventDispatcher::global.AddListener<Zarn::MenuButtonEvent>(this, &GameStateMap::OnMenuButton);
  if (MusicManager* music = MusicManager::Get()) {
    music->UseDefaultMusicMix(false);
    music->PlayMusic(engine::Random::Value() > 0.5f ? _game->musics.mapA : _game->musics.mapB);
  }
  if (view != nullptr) {
    std::vector<std::string> names;
    std::vector<bool> done;
    if (_game->levelDescriptions) names = _game->levelDescriptions->descriptionNames;
    done.reserve(names.size());
    for (const auto& name : names) done.push_back(_game->save.IsLevelDone(name));
    view->Show(names, done);
    _choiceConnection = view->onLevelChosen.Connect([this](int index) { StartLevel(index); });
    view->SelectFirst();
  }
}

void GameStateMap::Exit() {
  if (!_entered) return;
  _entered = false;
  Zarn::EventDispatcher::global.RemoveListener<Zarn::MenuButtonEvent>(this, &GameStateMap::OnMenuButton);
  if (view != nullptr) view->onLevelChosen.Disconnect(_choiceConnection);
  if (MusicManager* music = MusicManager::Get()) music->StopMusic();
  _game->save.Write();
}

void GameStateMap::Update(float) {
  if (_entered && _game->inputs && _game->inputs->GetActionStart(InputAction::UI_CANCEL)) {
    _game->states.Play(Game::StateID::TITLE);
  }
}

void GameStateMap::OnMenuButton(Zarn::MenuButtonEvent e) {
  if (e.id == Zarn::ButtonID::BACK) _game->states.Play(Game::StateID::TITLE);
}

void GameStateMap::OnPlayerWon(PlayerWonEvent) { _hasWon = true; }

void GameStateMap::StartLevel(int index) {
  if (!_entered || !_game->levelDescriptions) return;
  const auto& names = _game->levelDescriptions->descriptionNames;
  if (index < 0 || index >= static_cast<int>(names.size())) return;
  bool isLast = index == static_cast<int>(names.size()) - 1;
  _game->states.Play(Game::StateID::LEVEL,
                     GameStateLevelInputs(index, names[static_cast<size_t>(index)], isLast, BiomeID::Village, nullptr,
                                          _game->save.IsLevelDone(names[static_cast<size_t>(index)])));
}
