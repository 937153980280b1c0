/*
 * Runs the map as a small state machine: input, buttons and callbacks ask for a state through
 * _nextState, and Update applies the change before it handles input. Load injects the views and
 * works out what is walkable, which Enter relies on to place the hero; Exit undoes what Enter set
 * up and writes the save. Shop and teleport transitions are timelines run by the game's task
 * runner, in step with the clips of CameraEffects. The dialog states share _story, which must be
 * begun before the dialog view is refreshed from it.
 */
#include "map/game_state_map.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "content/quest.h"
#include "content/quest_state_model.h"
#include "engine/camera.h"
#include "engine/game_object.h"
#include "engine/input/input.h"
#include "engine/localization.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/render/sprite_library.h"
#include "engine/routines.h"
#include "engine/scene.h"
#include "engine/time.h"
#include "engine/ui/event_system.h"
#include "foundation/cvar_list.h"
#include "foundation/event_dispatcher.h"
#include "game/game.h"
#include "level/game_state_level_inputs.h"
#include "map/camera_effects.h"
#include "map/dialog_view.h"
#include "map/map_banner_view.h"
#include "map/popup_quest.h"
#include "map/popup_teleport.h"
#include "map/shop_view.h"
#include "map/view_map.h"
#include "map/view_map_player.h"
#include "map/view_map_ui.h"
#include "map/waypoint.h"
#include "map/waypoint_links.h"
#include "persistence/achievements.h"
#include "presentation/audio/audio_event_manager.h"
#include "presentation/audio/music_manager.h"
#include "presentation/effects.h"
#include "presentation/view.h"

using engine::Localization;

namespace {

// Takes a handle's raw pointer, so a view that was not found is simply skipped.
void SetVisible(View* v, bool visible) {
  if (v != nullptr) v->SetVisible(visible);
}

// The portrait of a dialog line: a sprite path, or the chosen hero's.
engine::SpritePtr PortraitSprite(const std::string& portrait, Gender gender) {
  // A null sprite makes DialogView hide both portraits.
  if (portrait.empty()) return nullptr;
  if (portrait == DialogPartData::HERO_PORTRAIT) {
    return engine::SpriteLibrary::Get(gender == Gender::Woman ? "Sprites/Heroes/girl/portrait"
                                                              : "Sprites/Heroes/boy/portrait");
  }
  return engine::SpriteLibrary::Get(portrait);
}

}  // namespace

// The win listener lives as long as this object, unlike the button listeners of Enter and Exit, so
// a win sent while the map is not entered is kept in _hasWon until the next Enter. The timelines
// are made once and refilled, since the task runner is told to stop them by their address.
GameStateMap::GameStateMap(Game* game)
    : GameState(game, "Map"),
      _animShopToMap(std::make_shared<Timeline>()),
      _animTeleport(std::make_shared<Timeline>()),
      _animMapToShop(std::make_shared<Timeline>()) {
  Zarn::EventDispatcher::global.AddListener<PlayerWonEvent>(this, &GameStateMap::OnPlayerWon);
}

// The dispatcher is global and outlives this object, so the listener must not stay behind.
GameStateMap::~GameStateMap() {
  Zarn::EventDispatcher::global.RemoveListener<PlayerWonEvent>(this, &GameStateMap::OnPlayerWon);
}

void GameStateMap::DeclareInjections(Injector& in) {
  in.Inject(view);
  in.Inject(bannerView);
  in.Inject(completionView);
  in.Inject(viewUI);
  in.Inject(popupTeleport);
  in.Inject(popupShop);
  in.Inject(popupQuest);
  in.Inject(dialogView);
}

QuestStateModel* GameStateMap::QuestModel() const { return Game::models.Find<QuestStateModel>(); }

void GameStateMap::OnPlayerWon(PlayerWonEvent) { _hasWon = true; }

// --- Loading ------------------------------------------------------------------------------

void GameStateMap::Load() {
  _loadState = LoadState::Loading;
  ShowRootGameObjects(true);
  // The steps below read view and popupTeleport and do nothing while these are empty, so injection
  // comes first.
  View::binder.InjectAll(*this);
  // Before the popup, which reads the _accessibleBiomes filled here, and before the dots, which
  // read Walkable.
  UnlockLevels();
  InitializePopupTeleport();
  if (ViewMap* map = view.get()) {
    for (int i = 0; i < map->GetWaypointCount(); ++i) {
      Waypoint* w = map->GetWaypoint(i);
      std::string name;
      const LevelDescription* desc = nullptr;
      // Only a level waypoint looks up a description; the others hand null to Setup along with
      // their name.
      switch (w->typeID) {
        case WaypointTypeID::Teleporter:
          name = Localization::Translate("teleporter");
          break;
        case WaypointTypeID::Shop:
          name = Localization::Translate("shop");
          break;
        case WaypointTypeID::Level:
          name = Localization::Translate(ToString(w->biome));
          if (_game->levelDescriptions) desc = _game->levelDescriptions->Find(w->levelName);
          break;
        case WaypointTypeID::None:
          // A bend of the road: the banner names the land it lies in rather than showing an
          // empty ribbon.
          name = Localization::Translate(ToString(w->biome));
          break;
      }
      w->Setup(desc, Rank::None, name);
      if (const WaypointLinks* links = map->GetWaypointLinks(i)) w->RefreshDot(links->Walkable);
    }
    map->RefreshNearestWaypoint();
  }
  _loadState = LoadState::Loaded;
}

void GameStateMap::Unload() {
  ShowRootGameObjects(false);
  _loadState = LoadState::NotLoaded;
}

// Walks the waypoints in index order and opens the road up to the first ordinary level not yet
// done. With levels A done, B and C not done, A and B are walkable and C is not; a shop between B
// and C is closed as well, because it takes the state of the last ordinary level before it.
void GameStateMap::UnlockLevels() {
  ViewMap* map = view.get();
  if (map == nullptr) return;
  // Read afresh from the save each time: within a game the biomes reached only grow, and a new
  // game started in the same run begins with its own.
  _accessibleBiomes.clear();
  Save& save = _game->save;
  // Starts true so that the first level is walkable in a new game.
  bool previousDone = true;
  for (int i = 0; i < map->GetWaypointCount(); ++i) {
    Waypoint* w = map->GetWaypoint(i);
    WaypointLinks* links = map->GetWaypointLinks(i);
    if (w == nullptr || links == nullptr) continue;
    // Bends are open whatever has been done. They leave previousDone alone and add no biome, so a
    // bend cannot open a land whose other waypoints are still closed.
    if (w->typeID == WaypointTypeID::None) {
      links->Walkable = true;
      w->SetUnlocked(true);
      continue;
    }
    // Shops and teleporters have no level: nothing is looked up (no empty entry in the save).
    const bool done = !w->levelName.empty() && save.GetLevel(w->levelName).done;
    links->Walkable = done || previousDone;
    w->SetUnlocked(done);
    // Quests are optional side levels: one left undone does not close the road behind it, and one
    // that is done does not open it.
    if (w->typeID == WaypointTypeID::Level && !w->IsQuest()) previousDone = done;
    // Each biome is listed once, as soon as one of its levels, shops or teleporters can be
    // reached.
    if (links->Walkable &&
        std::find(_accessibleBiomes.begin(), _accessibleBiomes.end(), w->biome) == _accessibleBiomes.end()) {
      _accessibleBiomes.push_back(w->biome);
    }
  }
}

void GameStateMap::InitializePopupTeleport() {
  ViewMap* map = view.get();
  PopupTeleport* popup = popupTeleport.get();
  if (map == nullptr || popup == nullptr) return;
  // Everything is locked again first, as Load can run more than once and a new game may reach
  // fewer biomes than the last.
  popup->LockAll();
  for (const auto& handle : map->teleporters()) {
    const Waypoint* w = handle.get();
    if (w == nullptr) continue;
    if (std::find(_accessibleBiomes.begin(), _accessibleBiomes.end(), w->biome) == _accessibleBiomes.end()) continue;
    // The popup's entry is addressed by the biome's enum value.
    popup->Unlock(static_cast<int>(w->biome), Localization::Translate(ToString(w->biome)));
  }
}

// Counts the distinct finished levels in the save and turns them into a percentage, rounded down.
// With a registry, a saved level it does not know is left out; without one, each finished level
// with an id counts.
int GameStateMap::CompletionPercent(const Save& save, const LevelDescriptionRegistry* registry) {
  std::set<std::string> known;
  if (registry != nullptr) known.insert(registry->descriptionNames.begin(), registry->descriptionNames.end());
  std::set<std::string> counted;
  for (const Save::LevelSave& level : save.levels) {
    if (!level.done || level.id.empty()) continue;
    // The id is lower-cased for this lookup, so the registry's names have to be in lower case to
    // match.
    if (registry != nullptr && known.count(LevelDescriptionRegistry::ToLower(level.id)) == 0) continue;
    counted.insert(level.id);
  }
  const auto done = static_cast<float>(counted.size());
  // The division is done in floats, as whole numbers would give 0 until the last level. If the
  // total were 40, 13 finished levels would make 32.5, shown as 32.
  return static_cast<int>(done / static_cast<float>(Save::COMPLETION_LEVEL_COUNT) * 100.0f);
}

void GameStateMap::UpdateMapCompletion() {
  if (ViewMap* map = view.get())
    map->SetCompletionPercent(CompletionPercent(_game->save, _game->levelDescriptions.get()));
}

// --- Entering and leaving -----------------------------------------------------------------

void GameStateMap::Enter() {
  // Exit and StartCurrentLevel both check this flag, so neither acts twice in one visit.
  _entered = true;
  if (engine::Scene* scene = engine::SceneManager::GetSceneByName(_sceneName)) {
    engine::SceneManager::SetActiveScene(scene);
  }
  MusicManager* music = MusicManager::Get();
  if (music != nullptr) music->UseDefaultMusicMix(false);
  // Starting from None makes the first Update run EnterState; leaving None does nothing. A quest
  // that has just been played replaces Navigation further down.
  _state = State::None;
  _nextState = State::Navigation;
  // The time scale is global, so whatever slowed or paused the game before must not carry over to
  // the map.
  engine::Time::SetTimeScale(1);

  ViewMap* map = view.get();
  if (map != nullptr) {
    _activeWaypointConnection =
        map->onActiveWaypointChanged.Connect([this](Waypoint* wp) { OnActiveWaypointChanged(wp); });
  }
  if (music != nullptr) music->PlayMusic(engine::Random::Value() > 0.5f ? _game->musics.mapA : _game->musics.mapB);

  _mapPlayer = map != nullptr ? map->GetPlayer() : nullptr;
  if (ViewMapPlayer* hero = _mapPlayer.get()) hero->SetIsGirl(_game->save.GetGender() == Gender::Woman);
  if (map != nullptr) {
    const int saved = _game->save.map.currentWaypointIndex;
    const WaypointLinks* links = map->GetWaypointLinks(saved);
    // An index outside the map has no links and is reported. An index that exists but is not
    // walkable in this save falls back to waypoint 0 without a warning.
    if (links == nullptr) {
      engine::Log::Warning("The saved map position {0} is not a waypoint of this map; the hero starts at the start.",
                           saved);
    }
    map->TeleportOnWaypoint(links != nullptr && links->Walkable ? saved : 0);
  }
  if (engine::Camera* camera = engine::Camera::main()) {
    // Taken before the camera is centred on the hero, so that Exit can put it back.
    _cameraBeforeMap = camera->transform().position();
    _cameraMoved = true;
  }
  // Needs both _mapPlayer and the hero's new position, hence after the teleport above.
  CenterCameraOnPlayer();

  if (_hasWon) {
    if (ViewMapPlayer* hero = _mapPlayer.get()) {
      const CVarList* tweak = CVarList::Get();
      hero->PlayWin(tweak != nullptr ? tweak->winAnimDelay : 1);
    }
    // Cleared even when there is no hero to play the animation, so an old win is not celebrated on
    // a later visit.
    _hasWon = false;
  }

  Zarn::EventDispatcher::global.AddListener<Zarn::MenuButtonEvent>(this, &GameStateMap::OnMenuButton);
  Zarn::EventDispatcher::global.AddListener<ButtonEvent>(this, &GameStateMap::OnButton);
  _interactable = true;
  UpdateMapCompletion();

  // A quest still set in the model on entering is one that was just played: refusing it, starting
  // an ordinary level or finishing its outro clears the model. If it was not failed, the reward is
  // added and saved before the outro starts, so it does not depend on the dialog being read to its
  // end. With 120 gold and a reward of 50, the save holds 170.
  if (QuestStateModel* model = QuestModel(); model != nullptr && model->currentQuest != nullptr) {
    if (!model->hasFailed) {
      const Quest& quest = *model->currentQuest;
      if (quest.rewardItem != ItemID::None) _game->save.AddReward(quest.rewardItem);
      _game->save.SetGold(_game->save.Gold() + quest.rewardGold);
      _game->save.Write();
    }
    _nextState = State::QuestOutro;
  }

  // The achievement checks come after the quest reward, so the gold just earned counts.
  BuildSequences();
  Achievements::CheckUnlocks_Levels(_game->save);
  Achievements::CheckUnlocks_Gold(_game->save);
}

// Fills the two shop timelines with steps at fixed seconds that must match the clip lengths in
// CameraEffects. Both the fade to black and the dive into the shop last one second, so the shop
// view is switched at second 1, under a black screen, and the clip started then brings the picture
// back.
void GameStateMap::BuildSequences() {
  // Enter calls this on each visit; without clearing, every step would be added once more.
  _animShopToMap->Clear();
  _animShopToMap->Call(0, [] {
    if (CameraEffects* fx = CameraEffects::Get()) fx->PlayFadeOut();
  });
  _animShopToMap->Call(1, [this] { SetVisible(popupShop.get(), false); });
  _animShopToMap->Call(1, [] {
    if (CameraEffects* fx = CameraEffects::Get()) fx->PlayShopExitAnim();
  });
  // Left empty here because its steps depend on the destination; TeleportTo fills it.
  _animTeleport->Clear();
  _animMapToShop->Clear();
  _animMapToShop->Call(0, [] {
    if (CameraEffects* fx = CameraEffects::Get()) fx->PlayShopOpenAnim();
  });
  _animMapToShop->Call(1, [this] { SetVisible(popupShop.get(), true); });
  _animMapToShop->Call(1, [] {
    if (CameraEffects* fx = CameraEffects::Get()) fx->PlayFadeIn();
  });
}

// The steps hold a pointer to this state and switch its views, so none may still run after
// leaving.
void GameStateMap::StopSequences() {
  _game->taskRunner.Kill(_animShopToMap.get());
  _game->taskRunner.Kill(_animTeleport.get());
  _game->taskRunner.Kill(_animMapToShop.get());
}

void GameStateMap::Exit() {
  // StartCurrentLevel calls Exit ahead of the real change of state, so another call for the same
  // visit must do nothing.
  if (!_entered) return;
  _entered = false;
  if (ViewMap* map = view.get()) map->onActiveWaypointChanged.Disconnect(_activeWaypointConnection);
  Zarn::EventDispatcher::global.RemoveListener<Zarn::MenuButtonEvent>(this, &GameStateMap::OnMenuButton);
  Zarn::EventDispatcher::global.RemoveListener<ButtonEvent>(this, &GameStateMap::OnButton);
  if (MusicManager* music = MusicManager::Get()) music->StopMusic();
  // With no current waypoint, the position already in the save is kept.
  if (ViewMap* map = view.get(); map != nullptr && map->CurrentWaypointIndex() >= 0) {
    _game->save.map.currentWaypointIndex = map->CurrentWaypointIndex();
  }
  // Written after the position has been stored, so that one write holds both position and
  // progress.
  _game->save.Write();
  _interactable = false;
  StopSequences();
  _game->isMapGoldVisible.Set(false);
  // The rest state puts ratio back to 0 and zoom to 1, also when a clip was holding its last
  // frame.
  if (CameraEffects* fx = CameraEffects::Get()) fx->PlayNoAnim();
  if (engine::Camera* camera = engine::Camera::main(); camera != nullptr && _cameraMoved) {
    camera->transform().SetPosition(_cameraBeforeMap);
  }
  // A camera is put back once per visit; the next Enter records a fresh position.
  _cameraMoved = false;
}

// --- Every frame --------------------------------------------------------------------------

bool GameStateMap::CancelPressed() const {
  return _game->inputs != nullptr && _game->inputs->GetActionStart(InputAction::UI_CANCEL);
}

bool GameStateMap::OkPressed() const {
  return _game->inputs != nullptr && _game->inputs->GetActionStart(InputAction::UI_OK);
}

void GameStateMap::Update(float) {
  // Transitions come before input, so a state is entered before it handles its first press, and a
  // state asked for below takes effect in the next Update. They also run while _interactable is
  // false, which stops input alone.
  UpdateStateTransition();
  if (!_interactable) return;
  switch (_state) {
    case State::Navigation:
      UpdateNavigation();
      break;
    case State::Teleportation:
      if (CancelPressed()) _nextState = State::Navigation;
      break;
    case State::Shop: {
      const ShopView* shop = popupShop.get();
      // Cancel waits until the opening sequence is over, because its step at second 1 would
      // otherwise show the shop again after it was left. The shop's own request to close is
      // followed at any time.
      if ((CancelPressed() && _animMapToShop->IsFinished()) || (shop != nullptr && shop->MustClose())) {
        _nextState = State::Navigation;
      }
      break;
    }
    case State::QuestIntro:
    case State::QuestOutro:
    case State::LevelIntroDialog:
      UpdateDialog();
      break;
    // The quest popup is answered through the callbacks given to it in StartQuest, so there is
    // nothing to poll.
    case State::QuestPopup:
    case State::None:
      break;
  }
}

// Runs after Update, so the camera follows where the hero stands in this frame. In the shop, the
// quest popup and a level's intro dialog it stays where it was.
void GameStateMap::LateUpdate(float) {
  // Also while teleporting: the camera's dive into the teleporter is centred on the hero.
  if (_state == State::Navigation || _state == State::QuestIntro || _state == State::QuestOutro ||
      _state == State::Teleportation) {
    CenterCameraOnPlayer();
  }
}

void GameStateMap::UpdateNavigation() {
  Zarn::IInputManager<InputAction>* inputs = _game->inputs.get();
  ViewMap* map = view.get();
  if (inputs == nullptr || map == nullptr) return;
  // Ignored while a shop or camera effect still plays. The return keeps the rest of this frame's
  // input from acting on a map that is being left.
  if (NoTransitionPlaying() && inputs->GetActionStart(InputAction::UI_CANCEL)) {
    _game->states.Play(Game::StateID::TITLE);
    return;
  }

  // A touch or click that starts on the map itself, not on a button.
  bool pressed = false;
  engine::Vec2 screen;
  // The mouse is asked first and touches only when it was not pressed, so one frame gives at most
  // one press: the first touch that began.
  if (engine::Input::GetMouseButtonDown(0)) {
    pressed = true;
    screen = engine::Input::mousePosition();
  }
  for (int i = 0; i < engine::Input::touchCount() && !pressed; ++i) {
    const engine::Touch& touch = engine::Input::GetTouch(i);
    if (touch.phase == engine::TouchPhase::Began) {
      pressed = true;
      screen = touch.position;
    }
  }
  if (pressed) {
    engine::RaycastResult hit;
    const bool overUi = engine::EventSystem::RaycastTopmost(screen, hit) && hit.graphic.get() != nullptr;
    if (!overUi) {
      if (const engine::Camera* camera = engine::Camera::main()) {
        map->Touch(camera->ScreenToWorldPoint({screen.x, screen.y, 0}).xy());
      }
    }
  }

  // The stick is reduced to one of four directions, as the roads are walked from waypoint to
  // waypoint.
  const engine::Vec2 move = inputs->GetMove();
  if (move.x != 0 || move.y != 0) map->Move(Zarn::Geo::AnalogTo4Direction(move));

  // One direction wins when several are held, in the order left, right, up, down: left and up
  // together give Left. With none held, Move is still called, with None.
  Zarn::Direction4 held = Zarn::Direction4::None;
  if (inputs->GetAction(InputAction::LEFT)) {
    held = Zarn::Direction4::Left;
  } else if (inputs->GetAction(InputAction::RIGHT)) {
    held = Zarn::Direction4::Right;
  } else if (inputs->GetAction(InputAction::UP)) {
    held = Zarn::Direction4::Up;
  } else if (inputs->GetAction(InputAction::DOWN)) {
    held = Zarn::Direction4::Down;
  }
  map->Move(held);

  if (inputs->GetActionStart(InputAction::UI_OK)) UseCurrentWaypoint();
}

// One press does one thing: it completes a line still being typed, or else moves to the next line,
// or after the last line picks what follows. The same press therefore cannot skip a line the
// player has not seen whole.
void GameStateMap::UpdateDialog() {
  DialogView* dialog = dialogView.get();
  if (!engine::Input::GetMouseButtonDown(0) && !OkPressed()) return;
  if (dialog != nullptr && !dialog->IsTextAnimFinished()) {
    dialog->SkipTextAnim();
    return;
  }
  if (_story.Next()) {
    AudioEventManager::PlayEvent("DIALOG_NEXT");
    // In a quest the name set by EnterState stays for the whole dialog; in a level's intro each
    // line brings its own speaker.
    RefreshDialogView(_state != State::LevelIntroDialog);
    return;
  }
  switch (_state) {
    case State::QuestIntro: {
      const QuestStateModel* model = QuestModel();
      // A quest finished before only has its closing words to say, so it is not offered again.
      _nextState = model != nullptr && model->IsAlreadyDone ? State::Navigation : State::QuestPopup;
      break;
    }
    case State::QuestOutro:
      // Without this the next Enter would find the quest again, pay its reward and replay the
      // outro.
      if (QuestStateModel* model = QuestModel()) model->Clear();
      _nextState = State::Navigation;
      break;
    case State::LevelIntroDialog:
      StartCurrentLevel();
      break;
    default:
      break;
  }
}

// --- Inner states -------------------------------------------------------------------------

void GameStateMap::UpdateStateTransition() {
  // Asking for the state already active changes nothing: it is neither left nor entered again.
  if (_nextState == _state) return;
  LeaveState(_state);
  _state = _nextState;
  EnterState(_state);
}

void GameStateMap::ShowMapHud(bool visible) {
  SetVisible(bannerView.get(), visible);
  SetVisible(completionView.get(), visible);
  _game->isMapGoldVisible.Set(visible);
}

// Undoes what a state showed. The quest popup is not hidden here but on entering Navigation or
// QuestOutro.
void GameStateMap::LeaveState(State state) {
  switch (state) {
    case State::Navigation:
      ShowMapHud(false);
      break;
    case State::Teleportation:
      SetVisible(popupTeleport.get(), false);
      break;
    case State::Shop:
      // Saves whatever changed in the shop. The shop view itself stays up for now: the timeline
      // hides it at second 1, once the screen is black.
      _game->save.Write();
      _game->taskRunner.Run(_animShopToMap);
      break;
    case State::QuestIntro:
    case State::QuestOutro:
      SetVisible(dialogView.get(), false);
      break;
    default:
      break;
  }
}

// Sets up the views for the new state. Some hide things another state may have left open, because
// they can be reached by more than one way: QuestOutro, for example, comes straight from None
// after a level.
void GameStateMap::EnterState(State state) {
  ViewMap* map = view.get();
  ViewMapUI* ui = viewUI.get();
  const QuestStateModel* model = QuestModel();
  const Quest* quest = model != nullptr ? model->currentQuest : nullptr;
  switch (state) {
    case State::Navigation:
      SetVisible(dialogView.get(), false);
      SetVisible(popupQuest.get(), false);
      if (ui != nullptr) {
        ui->SetButtonsVisible(true);
        ui->SetHint(ViewMapUI::HINT_WALK);
      }
      ShowMapHud(true);
      // The active waypoint has not necessarily changed while another state was on, so the button
      // is brought up to date by hand.
      OnActiveWaypointChanged(map != nullptr ? map->ActiveWaypoint() : nullptr);
      break;
    case State::Teleportation:
      SetVisible(popupTeleport.get(), true);
      if (PopupTeleport* popup = popupTeleport.get(); popup != nullptr && map != nullptr) {
        const int index = map->TeleporterIndexOf(map->ActiveWaypoint());
        // Opens on the teleporter the hero stands on, or on the first entry when he stands on
        // none.
        popup->Select(index >= 0 ? index : 0);
      }
      if (ui != nullptr) {
        ui->SetWaypointSelectText(Localization::Translate(GO_BUTTON_TEXT_ID));
        ui->SetHint(ViewMapUI::HINT_TELEPORT);
      }
      break;
    case State::Shop:
      ShowMapHud(false);
      if (ui != nullptr) ui->SetButtonsVisible(false);
      // The shop is not shown here but by this timeline, after the camera's dive.
      _game->taskRunner.Run(_animMapToShop);
      if (ui != nullptr) ui->SetWaypointSelectText(Localization::Translate(GO_BUTTON_TEXT_ID));
      break;
    case State::QuestPopup:
      SetVisible(popupQuest.get(), true);
      break;
    case State::QuestIntro:
      SetVisible(dialogView.get(), true);
      SetVisible(bannerView.get(), false);
      if (ui != nullptr) {
        ui->SetButtonsVisible(false);
        ui->SetHint(ViewMapUI::HINT_DIALOG);
      }
      // Must come before the refresh, which reads the current line from _story. A null quest
      // begins an empty story rather than being skipped.
      _story.Begin(quest == nullptr ? nullptr : model->IsAlreadyDone ? &quest->done : &quest->intro);
      RefreshDialogView(false);
      if (DialogView* dialog = dialogView.get(); dialog != nullptr && quest != nullptr) {
        // After the refresh, which writes the name of the line's speaker; the quest's own
        // character name has to replace it.
        dialog->SetCharacterName(quest->LocalizedCharacterName());
      }
      break;
    case State::QuestOutro:
      // A failed quest tells its fail text, any other its outro.
      _story.Begin(quest == nullptr ? nullptr : model->hasFailed ? &quest->fail : &quest->outro);
      SetVisible(dialogView.get(), true);
      RefreshDialogView(false);
      if (DialogView* dialog = dialogView.get(); dialog != nullptr && quest != nullptr) {
        dialog->SetCharacterName(quest->LocalizedCharacterName());
      }
      SetVisible(bannerView.get(), false);
      if (ui != nullptr) {
        ui->SetButtonsVisible(false);
        ui->SetHint(ViewMapUI::HINT_DIALOG);
      }
      // After a level the map arrives here without having been in Navigation, so LeaveState has
      // not hidden the gold.
      _game->isMapGoldVisible.Set(false);
      SetVisible(popupQuest.get(), false);
      break;
    case State::LevelIntroDialog:
      SetVisible(dialogView.get(), true);
      SetVisible(bannerView.get(), false);
      if (ui != nullptr) {
        ui->SetButtonsVisible(false);
        ui->SetHint(ViewMapUI::HINT_DIALOG);
      }
      // The story was already begun by UseCurrentWaypoint, so only the view is refreshed.
      RefreshDialogView(false);
      break;
    case State::None:
      break;
  }
}

// Puts the current line of _story on the dialog view: place, text, sound, portrait and, unless
// keepName is set, the speaker's name.
void GameStateMap::RefreshDialogView(bool keepName) {
  DialogView* dialog = dialogView.get();
  if (dialog == nullptr) return;
  // The box takes the half of the screen the hero is not in.
  const engine::Camera* camera = engine::Camera::main();
  if (const ViewMapPlayer* hero = _mapPlayer.get(); hero != nullptr && camera != nullptr) {
    // Viewport height runs from 0 at the bottom to 1 at the top: a hero at 0.3 sends the box to
    // the top, one at 0.8 keeps it at the bottom.
    dialog->SetAtTop(camera->WorldToViewportPoint(hero->transform().position()).y < 0.5f);
  }
  const Gender gender = _game->save.GetGender();
  dialog->SetText(_story.GetText(gender));
  if (AudioEventManager* sounds = AudioEventManager::Get(); sounds != nullptr && !_story.GetSound().empty()) {
    sounds->Play(_story.GetSound());
  }
  dialog->SetPortrait(_story.IsPortraitLeft(), PortraitSprite(_story.GetPortrait(), gender));
  if (keepName) return;
  std::string name = _story.GetName();
  // The hero's lines name the hero the player chose (a heroine has her own key where written).
  const DialogPartData* part = _story.CurrentPart();
  if (part != nullptr && part->IsLeft() && gender == Gender::Woman) {
    // For a name key "HERO" this looks up "HERO_girl"; if there is no such text, the line's usual
    // name stays.
    if (const std::string* girl = Localization::Find(part->charaNameID + "_girl")) name = *girl;
  }
  dialog->SetCharacterName(name);
}

// --- Using waypoints ----------------------------------------------------------------------

void GameStateMap::OnActiveWaypointChanged(Waypoint* wp) {
  ViewMapUI* ui = viewUI.get();
  if (ui == nullptr) return;
  if (wp == nullptr) {
    ui->ShowWaypointSelectButton(false);
    return;
  }
  // At a bend of the road the button is left as it was.
  if (wp->typeID == WaypointTypeID::None) return;
  ui->SetWaypointSelectText(Localization::Translate(GO_BUTTON_TEXT_ID));
  ui->ShowWaypointSelectButton(true);
}

// PLAY does the same as the OK key. BACK closes the teleporter list or the shop, and from plain
// navigation returns to the title.
void GameStateMap::OnMenuButton(Zarn::MenuButtonEvent e) {
  if (e.id == Zarn::ButtonID::PLAY) {
    UseCurrentWaypoint();
  } else if (e.id == Zarn::ButtonID::BACK) {
    if (_state == State::Teleportation || _state == State::Shop) {
      _nextState = State::Navigation;
    } else if (_state == State::Navigation) {
      _game->states.Play(Game::StateID::TITLE);
    }
  }
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): the event bus hands events by value.
void GameStateMap::OnButton(ButtonEvent e) {
  const std::string& id = e.id();
  // Accepts "tp0" to "tp10" and ignores other buttons, since the event reaches every listener.
  // "tp7" gives 7, while "tp11" is above the limit and "tp07" is refused for its leading zero, so
  // each teleporter has one spelling.
  if (id.size() < 3 || id.size() > 4 || id.compare(0, 2, "tp") != 0) return;
  int n = 0;
  for (size_t i = 2; i < id.size(); ++i) {
    if (id[i] < '0' || id[i] > '9') return;
    n = n * 10 + (id[i] - '0');
  }
  if (n > 10 || (id.size() == 4 && id[2] == '0')) return;
  TeleportTo(n);
}

// Acts on the waypoint under the hero, or confirms the chosen destination while the teleporter
// list is open. In other states it does nothing, so a PLAY button pressed during a dialog has no
// effect.
void GameStateMap::UseCurrentWaypoint() {
  if (_state == State::Teleportation) {
    if (PopupTeleport* popup = popupTeleport.get()) popup->SubmitCurrentSelection();
    return;
  }
  if (_state != State::Navigation) return;
  ViewMap* map = view.get();
  Waypoint* active = map != nullptr ? map->ActiveWaypoint() : nullptr;
  if (active == nullptr) return;
  switch (active->typeID) {
    case WaypointTypeID::Teleporter:
      _nextState = State::Teleportation;
      break;
    case WaypointTypeID::Shop:
      if (NoTransitionPlaying()) _nextState = State::Shop;
      break;
    case WaypointTypeID::Level:
      if (active->IsQuest()) {
        StartQuest(active->quest, _game->save.IsLevelDone(active->levelName));
      } else {
        // An ordinary level must not run with an earlier quest still set: Enter would treat its
        // return as that quest's result.
        if (QuestStateModel* model = QuestModel()) model->Clear();
        if (active->dialog != nullptr) {
          // Begun here because the dialog belongs to this waypoint; EnterState only shows it.
          _story.Begin(active->dialog);
          _nextState = State::LevelIntroDialog;
        } else {
          StartCurrentLevel();
        }
      }
      break;
    case WaypointTypeID::None:
      break;
  }
}

// Prepares the popup before the intro dialog is shown, so it is ready when the dialog ends. The
// model is reset here because EnterState reads the quest from it in the next Update.
void GameStateMap::StartQuest(const Quest* quest, bool alreadyDone) {
  _nextState = State::QuestIntro;
  if (QuestStateModel* model = QuestModel()) model->Reset(quest, alreadyDone);
  PopupQuest* popup = popupQuest.get();
  ViewMap* map = view.get();
  const Waypoint* active = map != nullptr ? map->ActiveWaypoint() : nullptr;
  if (popup == nullptr || quest == nullptr) return;
  popup->Setup(
      active != nullptr ? Localization::Translate(active->levelName) : std::string(), quest->ConditionText(),
      [this] { OnAcceptQuest(); }, [this] { OnRefuseQuest(); });
  std::string reward;
  if (quest->rewardGold > 0)
    reward = engine::Format(Localization::Translate("MAP_QUEST_REWARD_GOLD"), quest->rewardGold);
  if (quest->rewardItem != ItemID::None) {
    const ItemDB::Item& item = ItemDB::Get().Find(quest->rewardItem);
    // Gold and item are joined by the plus sign only when there are both; with neither the reward
    // text is empty.
    if (!reward.empty()) reward += "  +  ";
    reward += item.Name();
  }
  popup->SetReward(reward);
}

void GameStateMap::OnAcceptQuest() { StartCurrentLevel(); }

void GameStateMap::OnRefuseQuest() {
  // A refused quest must not be found by the next Enter, which would pay its reward.
  if (QuestStateModel* model = QuestModel()) model->Clear();
  _nextState = State::Navigation;
}

// Leaves the map at once and starts the level after a short delay. What the level needs is
// collected before Exit and copied into the callback.
void GameStateMap::StartCurrentLevel() {
  ViewMap* map = view.get();
  const Waypoint* active = map != nullptr ? map->ActiveWaypoint() : nullptr;
  // Exit below clears _entered, so a second confirmation during the delay cannot start the level
  // twice.
  if (active == nullptr || !_entered) return;
  AudioEventManager::PlayEvent("START_LEVEL");
  const int index = map->CurrentWaypointIndex();
  // On a map of 40 waypoints, only index 39 is the last.
  const bool isLast = index == map->GetWaypointCount() - 1;
  GameStateLevelInputs inputs(index, active->levelName, isLast, active->biome, active->quest,
                              _game->save.IsLevelDone(active->levelName));
  Exit();
  // The callback holds the game rather than this state, which has already been left by the time it
  // runs.
  Game* game = _game;
  engine::Routines::InvokeAfter(*game, LEVEL_START_DELAY,
                                [game, inputs] { game->states.Play(Game::StateID::LEVEL, inputs); });
}

// --- Teleporters --------------------------------------------------------------------------

void GameStateMap::TeleportTo(int teleporterIndex) {
  // Fills and runs the teleport timeline: the teleporter wakes at 0, the dive and fade start at
  // 0.5, the hero moves at 1, and navigation returns at 1.5 when the picture is back.
  ViewMap* map = view.get();
  if (map == nullptr || map->GetTeleporter(teleporterIndex) == nullptr) {
    engine::Log::Warning("There is no teleporter {0} on this map.", teleporterIndex);
    return;
  }
  SetVisible(popupTeleport.get(), false);
  // A second choice made while one is running replaces it; the old steps must go before new ones
  // are added.
  _game->taskRunner.Kill(_animTeleport.get());
  _animTeleport->Clear();
  _animTeleport->Call(0, [this] { AnimateCurrentTeleporter(true); });
  // 0.49 seconds from 0.5 ends at 0.99, so the screen is black just before the hero is moved at
  // second 1.
  _animTeleport->Call(0.5f, [] { Effects::FadeScreen(0.49f, 0, 1); });
  _animTeleport->Call(0.5f, [] {
    if (CameraEffects* fx = CameraEffects::Get()) fx->PlayTeleportStartAnim();
  });
  _animTeleport->Call(0.5f, [] { AudioEventManager::PlayEvent("TELEPORT"); });
  // Must come before the move in the next step: it acts on the active waypoint, which is still the
  // teleporter being left.
  _animTeleport->Call(1, [this] { AnimateCurrentTeleporter(false); });
  _animTeleport->Call(1, [this, teleporterIndex] { TeleportPlayer(teleporterIndex); });
  _animTeleport->Call(1, [] { Effects::FadeScreen(0.5f, 1, 0); });
  _animTeleport->Call(1, [] {
    if (CameraEffects* fx = CameraEffects::Get()) fx->PlayTeleportEndAnim();
  });
  _animTeleport->Call(1.5f, [this] { SetState(State::Navigation); });
  _game->taskRunner.Run(_animTeleport);
}

void GameStateMap::TeleportPlayer(int teleporterIndex) {
  ViewMap* map = view.get();
  if (map == nullptr) return;
  const Waypoint* target = map->GetTeleporter(teleporterIndex);
  const WaypointLinks* links = target != nullptr ? target->GetComponent<WaypointLinks>() : nullptr;
  if (links == nullptr) return;
  // UID is used as the waypoint's index on the map, so the two have to agree.
  map->TeleportOnWaypoint(links->UID);
  // Centred straight away, while the screen is black; the event follows once hero and camera are
  // both in place.
  CenterCameraOnPlayer();
  Zarn::EventDispatcher::global.Send(Zarn::GameEvent("TELEPORT_DONE"));
}

// Switches the props linked to the active waypoint between "active" and "idle". Props without an
// animator are left still, while a waypoint without props is logged as an error.
void GameStateMap::AnimateCurrentTeleporter(bool animate) {
  ViewMap* map = view.get();
  const Waypoint* active = map != nullptr ? map->ActiveWaypoint() : nullptr;
  engine::GameObject* props = active != nullptr ? active->linkedProps.get() : nullptr;
  if (props == nullptr) {
    engine::Log::Error("Missing teleporter to animate");
    return;
  }
  if (auto* animator = props->GetComponentInChildren<engine::Animator>()) animator->Play(animate ? "active" : "idle");
}

// --- Camera -------------------------------------------------------------------------------

bool GameStateMap::NoTransitionPlaying() const {
  const CameraEffects* fx = CameraEffects::Get();
  // Finished timelines are not enough: their last step, at second 1, starts a clip that goes on
  // for half a second or more, so the camera effect is asked too.
  return _animShopToMap->IsFinished() && _animMapToShop->IsFinished() && (fx == nullptr || !fx->IsPlaying());
}

// Keeps the view inside the map and then on whole pixels. It works from the camera's present size,
// so a zoomed-in camera may move closer to the edges.
void GameStateMap::SnapAndClampCamera(engine::Camera& camera) const {
  engine::Vec3 p = camera.transform().position();
  if (const ViewMap* map = view.get()) {
    const engine::Rect bounds = map->worldBounds;
    const float halfHeight = camera.orthographicSize();
    const float halfWidth = halfHeight * camera.aspect();
    // A map smaller than the view gives a low limit above the high one, which std::clamp does not
    // allow, so the middle is taken. With a half width of 8, a map from 0 to 40 allows 8 to 32,
    // and one from 0 to 12 is centred at 6.
    auto clamp = [](float v, float lo, float hi) { return lo > hi ? (lo + hi) / 2 : std::clamp(v, lo, hi); };
    // Bounds without an area mean no limit at all.
    if (bounds.width > 0 && bounds.height > 0) {
      p.x = clamp(p.x, bounds.x + halfWidth, bounds.x + bounds.width - halfWidth);
      p.y = clamp(p.y, bounds.y + halfHeight, bounds.y + bounds.height - halfHeight);
    }
  }
  // On whole screen pixels: the map's art, laid out on whole pixels, stays crisp and its tiles
  // are copied pixel for pixel, never resampled.
  const float unitsPerPixel = camera.UnitsPerPixel();
  if (unitsPerPixel > 0) {
    // With 0.05 units per pixel, 3.13 is 62.6 pixels, which rounds to 63 and gives 3.15.
    p.x = std::round(p.x / unitsPerPixel) * unitsPerPixel;
    p.y = std::round(p.y / unitsPerPixel) * unitsPerPixel;
  }
  camera.transform().SetPosition(p);
}

void GameStateMap::CenterCameraOnPlayer() {
  const ViewMapPlayer* hero = _mapPlayer.get();
  if (hero == nullptr) {
    engine::Log::Warning("No player");
    return;
  }
  engine::Camera* camera = engine::Camera::main();
  if (camera == nullptr) return;
  const engine::Vec3 at = hero->transform().position();
  const engine::Vec3 old = camera->transform().position();
  // The camera keeps its own depth. The position is set first because SnapAndClampCamera starts
  // from where the camera is.
  camera->transform().SetPosition({at.x, at.y, old.z});
  SnapAndClampCamera(*camera);
}
