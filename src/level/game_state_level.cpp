/*
 * Runs one puzzle level from loading to its outcome, joining the rules, the fight, the items and
 * the screen. Load starts the asynchronous reads; the last answer lets LoadingStep build the grid,
 * the cursor, the opponent and the items, which Enter needs before play can start. Update then
 * drives the timers, the cursor and the buttons. A marked cell goes through SelectCell to the
 * rules, which report back here so that the fight, the items and the views hear of it. `_state`
 * and `_isPaused` gate these steps; Exit saves and Unload destroys the screen.
 */
#include "level/game_state_level.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "content/item_db.h"
#include "content/level_prefabs.h"
#include "content/quest.h"
#include "content/quest_state_model.h"
#include "engine/localization.h"
#include "engine/log.h"
#include "engine/render/sprite_library.h"
#include "engine/resources.h"
#include "engine/scene.h"
#include "engine/time.h"
#include "foundation/cvar_list.h"
#include "foundation/event_dispatcher.h"
#include "game/game.h"
#include "level/anim_win_events.h"
#include "level/background_view.h"
#include "level/dummy_pos.h"
#include "level/enemy_boxes.h"
#include "level/grid_input_labels.h"
#include "level/inventory_full_feedback.h"
#include "level/inventory_hud_view.h"
#include "level/inventory_view.h"
#include "level/level_name_view.h"
#include "level/monster_box_view.h"
#include "level/monster_states.h"
#include "level/player_life_view.h"
#include "level/quest_lose_reminder_view.h"
#include "level/quest_reminder_view.h"
#include "level/view_pause.h"
#include "persistence/achievement_ids.h"
#include "persistence/achievements.h"
#include "persistence/player_prefs_save.h"
#include "presentation/audio/audio_event_manager.h"
#include "presentation/audio/music_manager.h"
#include "presentation/fx_manager.h"
#include "presentation/view.h"
#include "puzzle/grid_data_loader.h"
#include "puzzle/sprite_grid_view.h"

namespace {

// Falls back to a default record when none is available, so callers can read the values without a
// null test.
const CVarList& Tuning() {
  static const CVarList defaults;
  const CVarList* t = CVarList::Get();
  return t != nullptr ? *t : defaults;
}

std::string Lower(std::string_view text) {
  std::string out(text);
  // std::tolower is undefined for negative values other than EOF, and a plain char can be negative
  // for bytes above 127, hence the cast to unsigned char.
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// The picture that, won, completes the game.
constexpr const char* VICTORY_PICTURE = "20x20_victory";

// Pictures are "Levels/<name>/design": the level's folder names the picture.
bool IsVictoryPicture(std::string_view design) {
  // The slashes make the whole folder name match: "Levels/20x20_victory/design" is accepted, and
  // so is a path that ends in "/20x20_victory", while "Levels/my20x20_victory/design" is not. The
  // substr cuts off the last slash for the ends_with test.
  const std::string folder = std::string("/") + VICTORY_PICTURE + "/";
  return design == VICTORY_PICTURE || design.ends_with(folder.substr(0, folder.size() - 1)) ||
         design.find(folder) != std::string_view::npos;
}

}  // namespace

// The timeline is created once and refilled by each Enter. It is held by a shared pointer because
// the task runner is handed it as well.
GameStateLevel::GameStateLevel(Game* game) : GameState(game, "Level"), _goldLossPause(std::make_shared<Timeline>()) {}

// Covers a state destroyed while it is still listening; the global bus would otherwise go on
// calling a dead object. After Exit this does nothing.
GameStateLevel::~GameStateLevel() { StopListening(); }

// Names the handles that the binder fills in LoadingStep. Before that they are empty, and a view
// may be absent from the screen, so the code tests a handle before it uses the view.
void GameStateLevel::DeclareInjections(Injector& in) {
  in.Inject(pauseView);
  in.Inject(enemyBoxes);
  in.Inject(gridView);
  in.Inject(playerLifeView);
  in.Inject(background);
  in.Inject(winAnimView);
  in.Inject(levelNameView);
  in.Inject(gridInputLabels);
  in.Inject(inventoryView);
  in.Inject(inventoryFullFeedback);
  in.Inject(inventoryHud);
  in.Inject(questReminderView);
  in.Inject(questLooseReminderView);
}

void GameStateLevel::Setup(const std::any& arg1) {
  // The pointer form of any_cast gives null for a wrong or empty argument instead of throwing. The
  // description from an earlier Setup then stays in place.
  if (const auto* inputs = std::any_cast<GameStateLevelInputs>(&arg1)) {
    _levelDescription = *inputs;
  } else {
    engine::Log::Error("The level state was started without level inputs.");
  }
}

// ---------------------------------------------------------------------------------------------
// Loading

void GameStateLevel::Load() {
  _loadState = LoadState::Loading;
  _loadFailed = false;
  _content.reset();
  _biomeData.reset();
  _itemsLoaded = false;
  // Ties the three callbacks to this call of Load. Unload raises the number as well, so an answer
  // that arrives after the level was left finds a different number and touches nothing.
  const unsigned generation = ++_loadGeneration;
  // Must equal the number of requests below. One too many and the level stays in Loading; one too
  // few and the building starts before the last answer is in.
  _pendingLoads = 3;
  // An older load finishing after a newer one began is ignored.
  LevelContent::LoadAsync(_levelDescription.levelName, [this, generation](std::optional<LevelContent> content) {
    if (generation != _loadGeneration) return;
    _content = std::move(content);
    LoadingStep(generation);
  });
  BiomeData::LoadAsync(_levelDescription.biome, [this, generation](std::optional<BiomeData> biome) {
    if (generation != _loadGeneration) return;
    _biomeData = std::move(biome);
    LoadingStep(generation);
  });
  engine::Resources::LoadJsonAsync(ItemDB::RESOURCE_PATH, [this, generation](const engine::JsonResource& items) {
    if (generation != _loadGeneration) return;
    _itemsLoaded = items.ok();
    LoadingStep(generation);
  });

  engine::Scene* scene = engine::SceneManager::GetSceneByName(_sceneName);
  if (scene != nullptr) engine::SceneManager::SetActiveScene(scene);
  LevelPrefabs* prefabs = LevelPrefabs::Get();
  if (prefabs == nullptr) {
    engine::Log::Error("The level scene has no level screen to build.");
  } else {
    _mainPrefabInstance = prefabs->InstantiateMainPrefab();
  }
}

void GameStateLevel::LoadingStep(unsigned generation) {
  // Runs once per answer and builds on the last one: the counter goes 2, 1, 0, and the 0 gets past
  // this line. A failed request counts too, so lost content ends in a failed level instead of an
  // endless load.
  if (generation != _loadGeneration || --_pendingLoads > 0) return;
  ShowRootGameObjects(true);
  // Fills the view handles, so everything below that reads one has to come after this call.
  View::binder.InjectAll(*this);
  if (!_content) {
    // Nothing to play: the level is entered only to be left at once (see LeaveFailedLevel).
    engine::Log::Error("Level \"{0}\" could not be loaded.", _levelDescription.levelName);
    _loadFailed = true;
    _loadState = LoadState::Loaded;
    return;
  }
  // Unlike the content, the biome's data may be lacking: a default record takes its place, so the
  // later reads of the optional stay valid.
  if (!_biomeData) _biomeData = BiomeData{};
  if (BackgroundView* bg = background.get()) bg->SetBackground(_biomeData->background);

  GridData grid;
  if (std::optional<engine::Image> picture = engine::Resources::LoadImage(_content->levelDesign)) {
    grid = GridDataLoader::Load(*picture);
  } else {
    engine::Log::Error("The picture \"{0}\" of level \"{1}\" could not be read.", _content->levelDesign,
                       _levelDescription.levelName);
  }
  // The cursor starts on cell (0, 0), so a grid without cells cannot be played. It counts as a
  // failed load: Enter stops early and the first Update leaves the level.
  if (grid.width <= 0 || grid.height <= 0) {
    _loadFailed = true;
    _loadState = LoadState::Loaded;
    return;
  }
  // The grid is moved into the rules and `grid` must not be read afterwards; the view below takes
  // it from gridData().
  _rules.Setup(std::move(grid), this);
  if (SpriteGridView* view = gridView.get()) {
    view->itemSprite = [](ItemID id) -> engine::SpritePtr {
      const ItemDB::Item& item = ItemDB::Get().Find(id);
      return item.pictogram.empty() ? nullptr : engine::SpriteLibrary::Get(item.pictogram);
    };
    view->Generate(_biomeData->style, _rules.gridData());
    if (InventoryHudView* hud = inventoryHud.get()) view->lootTarget = hud->lootTarget;
    if (FxManager* fx = FxManager::Get()) view->effectsRoot = &fx->gameObject();
  }
  _gridInput = std::make_unique<LevelGridInput>(_game != nullptr ? _game->inputs.get() : nullptr,
                                                _game != nullptr ? &_game->options : nullptr,
                                                _game != nullptr ? &_game->isTouchControlFill : nullptr);
  _gridSelector = std::make_unique<GridSelector_PC>(gridView.get(), this,
                                                    _game != nullptr && _game->inputs ? _gridInput.get() : nullptr);
  _gridSelector->Select(0, 0);
  _gridSelector->SetInteractable(true);
  if (LevelNameView* name = levelNameView.get()) name->SetLevelName(Lower(_levelDescription.levelName));
  _loadState = LoadState::Loaded;

  if (EnemyBoxes* boxes = enemyBoxes.get()) {
    // The boss is tested before the monsters, the same order as in MonsterBox, so the box on
    // screen is the one the fight's callbacks reach. A level that is neither shows the chest.
    boxes->Show(_content->IsBoss()      ? EnemyBoxes::Shown::Boss
                : _content->IsMonster() ? EnemyBoxes::Shown::Monsters
                                        : EnemyBoxes::Shown::Chest);
    if (_content->IsMonster()) {
      if (MonsterBoxView* box = boxes->monsterView.get()) box->SetMonsterCount(_content->MonsterCount());
    }
    if (_content->IsChest()) {
      if (ChestBoxView* chest = boxes->chestView.get()) {
        chest->SetSoilSprite(_biomeData->chestSoil);
        chest->ResetChest();
      }
    }
  }
  if (AnimWinEvents* win = winAnimView.get()) {
    win->gridView = gridView;
    win->chestView = enemyBoxes ? enemyBoxes->chestView : engine::Handle<ChestBoxView>();
  }
  // Has to come before `_items.Start`, which reads the kind of fight that CreateMonsters sets up
  // by starting `_fight`.
  CreateMonsters();
  // Static because Start receives its address, and the drop system keeps that pointer for the
  // length of the level.
  static const DropRates noDrops;
  _items.Start(_game != nullptr ? _game->save.GetInventoryCopy() : InventoryList(Constants::INVENTORY_CAPACITY),
               _fight.kind(), _levelDescription.biome, DropSystem::TuningFor(Tuning(), _rules.width()),
               _game != nullptr ? &_game->dropRates : &noDrops, this, &_rules, &_fight);
  // Sends the starting inventory down the same path as a later change, so the icons and the full
  // notice are right before the first item moves.
  OnInventoryChanged(_items.inventory());
}

// Gives the box the fight is shown in, or null for a chest level, before the content is loaded and
// after Unload. Callers take null as nothing to show; those that start an attack report it as
// finished instead.
MonsterBoxView* GameStateLevel::MonsterBox() const {
  EnemyBoxes* boxes = enemyBoxes.get();
  if (boxes == nullptr || !_content) return nullptr;
  if (_content->IsBoss()) return boxes->bossView.get();
  if (_content->IsMonster()) return boxes->monsterView.get();
  return nullptr;
}

// The range test comes before the array is read, so a slot outside 0 to 2 gives null and the two
// methods below simply do nothing for it.
engine::Animator* GameStateLevel::ModelOf(int slot) const {
  return slot >= 0 && slot < 3 ? _monsterModels[slot].get() : nullptr;
}

void GameStateLevel::PlayMonsterState(int slot, const char* state) {
  if (engine::Animator* animator = ModelOf(slot)) animator->Play(state);
}

// Returns to idle only when the model is still in `state`. A hit or a death that began during an
// attack is therefore not cut short when the attack ends.
void GameStateLevel::EndMonsterState(int slot, const char* state) {
  if (engine::Animator* animator = ModelOf(slot); animator != nullptr && animator->IsInState(state)) {
    animator->Play(MonsterStates::IDLE);
  }
}

void GameStateLevel::CreateMonsters() {
  _monsterPlacement.clear();
  for (auto& model : _monsterModels) model.Reset();
  // Kept for the whole level, because the number of living monsters falls while the lookup of loot
  // spots goes on using the starting one.
  _monsterCountAtStart = _content->MonsterCount();
  if (_content->IsMonster()) {
    // Two monsters stand at their own pair of markers, "Monster1Bis" and "Monster2Bis"; one or
    // three use the plain ones. A marker that is not found still adds an entry, at the origin, so
    // that place k keeps matching index k.
    const bool two = _monsterCountAtStart == 2;
    for (const char* id : {two ? "Monster1Bis" : "Monster1", two ? "Monster2Bis" : "Monster2", "Monster3"}) {
      DummyPos* place = DummyPos::Find(id);
      _monsterPlacement.push_back(place != nullptr ? place->transform().position() : engine::Vec3{});
    }
  }
  MonsterBoxView* box = MonsterBox();
  if (box != nullptr) {
    box->tweens = _game != nullptr ? &_game->tweener : nullptr;
    box->ResetSlots();
  }
  const std::string* prefabs[3] = {&_content->monsterPrefab, &_content->monsterPrefab2, &_content->monsterPrefab3};
  // The balance check builds its fights with the same call, so it plays what the game plays.
  LevelFight::Setup setup =
      LevelFight::SetupFor(*_content, Tuning(), _rules.numLineToFind(), _game != nullptr ? _game->save.MaxLife() : 6);
  // Without a box there is nowhere to hold monsters.
  if (box == nullptr) {
    for (LevelFight::Slot& slot : setup.slots) slot.present = false;
  }

  if (box != nullptr) {
    for (int k = 0; k < 3; ++k) {
      if (!setup.slots[k].present) continue;
      if (_content->IsMonster() && k < static_cast<int>(_monsterPlacement.size())) {
        box->MoveRootTo(k, _monsterPlacement[static_cast<size_t>(k)], true);
        box->PlaceBars(k, _monsterPlacement[static_cast<size_t>(k)] + engine::Vec3{0, -34, 0});
      }
      CreateMonster(*prefabs[k], box->GetMonsterPivot(k), k);
    }
  }
  // Started last: the fight is given this object to call back, and those callbacks look up the
  // models and places prepared above.
  _fight.Start(setup, this, &_rules);
}

// Connects the slot's attack animation to the fight, then builds the model under `parent`. The
// connection is made first and stands even when no model can be built, since the fight goes by the
// contact and the end of the animation, not by the model. Gives null when there is no parent or no
// template to build from.
engine::GameObject* GameStateLevel::CreateMonster(const std::string& prefab, engine::GameObject* parent,
                                                  int monsterIndex) {
  MonsterBoxView* box = MonsterBox();
  if (MonsterAttack* attack = box != nullptr ? box->GetMonsterAttackAnim(monsterIndex) : nullptr) {
    attack->onAttackContact = [this] { _fight.OnAttackAnimTouched(); };
    attack->onFinished = [this](AnimBase&) { _fight.OnAttackAnimFinished(); };
    if (PlayerLifeView* player = playerLifeView.get()) attack->target = player->attackDummy;
  }
  LevelPrefabs* prefabs = LevelPrefabs::Get();
  if (parent == nullptr || prefabs == nullptr || !prefabs->monsterTemplate) return nullptr;
  engine::GameObject& monster = engine::Instantiate(prefabs->monsterTemplate(prefab), parent);
  // A template without a rect gets one, anchored to the lower left corner of its parent.
  if (!monster.transform().isRect()) {
    monster.transform().SetIsRect(true);
    monster.transform().SetAnchors({0, 0}, {0, 0});
  }
  engine::Animator* animator = monster.GetComponentInChildren<engine::Animator>(true);
  if (animator == nullptr) {
    engine::Log::Error("Missing Animator in monster prefab.");
  } else {
    _monsterModels[monsterIndex] = animator;
  }
  return &monster;
}

void GameStateLevel::Unload() {
  ++_loadGeneration;
  _content.reset();
  _biomeData.reset();
  _itemsLoaded = false;
  _loadState = LoadState::NotLoaded;
  if (AnimWinEvents* win = winAnimView.get()) win->Play("Wait");
  if (ViewPause* pause = pauseView.get()) pause->SetVisible(false);
  // The selector was given a raw pointer to the input object, so it has to be destroyed before it.
  _gridSelector.reset();
  _gridInput.reset();
  // At once: a retry builds the next screen in this same frame, and its views must not meet the
  // old ones in the binder.
  if (engine::GameObject* screen = _mainPrefabInstance.get()) engine::DestroyImmediate(screen);
  _mainPrefabInstance.Reset();
  ShowRootGameObjects(false);
}

// ---------------------------------------------------------------------------------------------
// Entering and leaving

void GameStateLevel::StartListening() {
  // The flag lets StartListening and StopListening be called twice in a row: a second start does
  // not register the handlers again, and a stop from the destructor after Exit finds nothing to
  // do.
  if (_listening) return;
  _listening = true;
  auto& bus = Zarn::EventDispatcher::global;
  bus.AddListener<Zarn::MenuButtonEvent>(this, &GameStateLevel::OnMenuButton);
  bus.AddListener<ButtonEvent>(this, &GameStateLevel::OnButtonEvent);
  bus.AddListener<BossAttackFinishedEvent>(this, &GameStateLevel::OnBossAttackFinished);
  bus.AddListener<BossSpecialAttackFinishedEvent>(this, &GameStateLevel::OnBossSpecialAttackFinished);
  bus.AddListener<GiveCoinEvent>(this, &GameStateLevel::OnGiveCoin);
  bus.AddListener<GiveItemEvent>(this, &GameStateLevel::OnGiveItem);
  if (InventoryView* view = inventoryView.get()) {
    // The connection number is kept because Disconnect needs it to find this lambda again; 0 means
    // not connected. The view has to be injected by now, or the level would not pause with the
    // inventory.
    _inventoryVisibleConnection = view->onSetVisible.Connect([this](bool visible) { OnInventoryVisible(visible); });
  }
}

void GameStateLevel::StopListening() {
  if (!_listening) return;
  _listening = false;
  auto& bus = Zarn::EventDispatcher::global;
  bus.RemoveListener<Zarn::MenuButtonEvent>(this, &GameStateLevel::OnMenuButton);
  bus.RemoveListener<ButtonEvent>(this, &GameStateLevel::OnButtonEvent);
  bus.RemoveListener<BossAttackFinishedEvent>(this, &GameStateLevel::OnBossAttackFinished);
  bus.RemoveListener<BossSpecialAttackFinishedEvent>(this, &GameStateLevel::OnBossSpecialAttackFinished);
  bus.RemoveListener<GiveCoinEvent>(this, &GameStateLevel::OnGiveCoin);
  bus.RemoveListener<GiveItemEvent>(this, &GameStateLevel::OnGiveItem);
  // The view may be gone by now, for example when the screen has been destroyed. Then there is
  // nothing to disconnect, and the number is cleared all the same.
  if (InventoryView* view = inventoryView.get(); view != nullptr && _inventoryVisibleConnection != 0) {
    view->onSetVisible.Disconnect(_inventoryVisibleConnection);
  }
  _inventoryVisibleConnection = 0;
}

// Starts a fresh play of the loaded level. The part above the test for a failed load runs in both
// cases, so that Exit has a matching state to undo; a failed level stops there and is left by the
// next Update.
void GameStateLevel::Enter() {
  _entered = true;
  // Holds the monsters back during the set-up; the FreezeAction(false, false) further down starts
  // their timers.
  _fight.SetAttackTimerActive(false);
  if (MusicManager* music = MusicManager::Get()) music->UseDefaultMusicMix(false);
  Game::models.RegisterUnique(_model);
  SetQuestFailed(false);
  _gameTimer = 0;
  // The quest's condition stays on screen while the level is played; a timed one counts down.
  if (QuestReminderView* reminder = questReminderView.get()) {
    reminder->SetVisible(_levelDescription.IsQuest());
    if (const Quest* quest = _levelDescription.quest) {
      const std::string text = quest->ConditionText();
      const bool timer = quest->condition == Quest::Condition::Timer;
      reminder->Setup(text, timer);
      if (QuestLoseReminderView* lost = questLooseReminderView.get()) lost->SetText(text);
      if (timer) reminder->SetRemainingTime(GetQuestRemainingTime());
    }
  }
  if (QuestLoseReminderView* lost = questLooseReminderView.get()) lost->SetVisible(false);
  StartListening();
  _state = State::Play;
  _isPaused = false;
  _mustResume = false;
  // The quest's clock in Update waits for this flag, so studying the grid costs no time. It starts
  // with the first press on a cell or with the choice of an item.
  _userMadeFirstInput = false;
  // The short freeze after a chest's penalty; it only runs when a penalty starts it.
  _goldLossPause->Clear();
  // Enter refills the same timeline on each entry, hence the Clear above: without it the steps of
  // earlier entries would pile up.
  _goldLossPause->Call(0, [this] { FreezeAction(true, true); });
  _goldLossPause->Call(GOLD_LOSS_PAUSE, [this] {
    // The level may have been won or lost during the pause. Thawing it then would hand the cursor
    // back on a finished level.
    if (_state == State::Play) FreezeAction(false, true);
  });
  if (_loadFailed || !_content) return;

  const int maxLife = _game != nullptr ? _game->save.MaxLife() : 6;
  if (PlayerLifeView* player = playerLifeView.get()) {
    player->SetMaxLife(maxLife);
    player->SetLife(maxLife);
    player->SetAvatar(_game != nullptr ? _game->save.GetGender() : Gender::None);
    // Shown first: the gold counter only writes once its object has woken.
    player->ShowGoldInsteadOfLife(_content->IsChest());
    player->SetGold(GetGold());
  }
  if (ViewPause* pause = pauseView.get()) {
    pause->SetVisible(false);
    // Closing the guide returns to the pause menu.
    if (View* tutorial = pause->tutorialView.get()) {
      tutorial->SetVisible(false);
      tutorial->SetParent(pause);
    }
  }
  if (InventoryView* inventory = inventoryView.get()) inventory->SetVisible(false);
  // No drop on the grid, no item armed.
  _items.Enter();
  // A retry starts afresh: the fight, the cursor and the grid of the reloaded level.
  if (!s_musicPreferenceRead && PlayerPrefsSave::IsInitialized()) {
    s_musicPreferenceRead = true;
    s_isLevelMusicMuted.Set(PlayerPrefsSave::GetInt(PlayerPrefsSave::ENABLE_LEVEL_MUSIC_KEY, 1) == 0);
  }
  if (ViewPause* pause = pauseView.get()) pause->SetMusicMuted(s_isLevelMusicMuted.Get());
  if (MusicManager* music = MusicManager::Get()) {
    // The boss has its own music and other levels take the biome's. Without a game there is no
    // list to choose from, so the clip is empty. The choice is remembered because PlayNextMusic
    // goes on from it.
    _currentMusic = _content->IsBoss() || _game == nullptr ? (_game ? _game->musics.boss : engine::AudioClipRef{})
                                                           : _game->musics.FindLevelMusic(_levelDescription.biome);
    music->PlayMusic(_currentMusic);
    music->MuteMusic(s_isLevelMusicMuted.Get());
  }
  engine::Time::SetTimeScale(1);
  FreezeAction(false, false);
  if (AnimWinEvents* win = winAnimView.get()) {
    win->Play("Wait");
    win->isChest = _content->IsChest();
    win->winAnimDelay = Tuning().winAnimDelay;
    win->winAnimGridLineColor = Tuning().winAnimGridLineColor;
  }
  // A chest pays its larger amount until the level has been done, then the smaller one. For other
  // levels the amount is one coin per line to find: 20 lines give 20. The win animation receives
  // the value in both cases, but Win adds it to the save for a chest only.
  if (_content->IsChest()) {
    _model.rewardGold = _levelDescription.isAlreadyDone ? _content->chestGoldMin : _content->chestGoldMax;
  } else {
    _model.rewardGold = _rules.numLineToFind();
  }
  if (GridInputLabels* labels = gridInputLabels.get()) {
    labels->SetVisible(true);
    labels->Refresh();
  }
  AudioEventManager::PlayEvent("START_LEVEL");
  engine::Log::Info("Level \"{0}\" started.", _levelDescription.levelName);
}

void GameStateLevel::Exit() {
  // A second call, or one without an Enter, does nothing, so the save is not written for a level
  // that was not entered.
  if (!_entered) return;
  _entered = false;
  // Another model may have been registered in the meantime, so this one is removed only while it
  // is still the registered one.
  if (Game::models.Find<LevelStateModel>() == &_model) Game::models.UnregisterUnique(_model);
  // Looted items still flying land in the inventory before the save is written.
  _items.Exit();
  _items.CancelItemUse();
  // Comes before the inventory is hidden. Otherwise the hiding would reach OnInventoryVisible,
  // which thaws the grid and resumes a level that is being left.
  StopListening();
  if (InventoryView* inventory = inventoryView.get()) inventory->SetVisible(false);
  // A gold-loss pause still running would otherwise thaw the level after it was left.
  if (_game != nullptr) _game->taskRunner.Kill(_goldLossPause.get());
  if (MusicManager* music = MusicManager::Get()) {
    music->StopMusic();
    music->MuteMusic(false);
  }
  engine::Time::SetTimeScale(1);
  _isPaused = false;
  if (_game != nullptr) _game->save.Write();
}

void GameStateLevel::LeaveFailedLevel() {
  if (_game == nullptr) return;
  // Started from the map: back to it; started directly (a development config): the title.
  _game->states.Play(_levelDescription.levelIndex >= 0 ? Game::StateID::MAP : Game::StateID::TITLE);
}

// ---------------------------------------------------------------------------------------------
// The frame

void GameStateLevel::Update(float dt) {
  if (!_entered) return;
  if (_loadFailed) {
    // Cleared before leaving, so the change of state is asked for once.
    _loadFailed = false;
    LeaveFailedLevel();
    return;
  }
  Zarn::IInputManager<InputAction>* inputs = _game != nullptr ? _game->inputs.get() : nullptr;
  if (!_isPaused && _state == State::Play) {
    if (_userMadeFirstInput) _gameTimer += dt;
    if (const Quest* quest = _levelDescription.quest; quest != nullptr && quest->condition == Quest::Condition::Timer) {
      if (QuestReminderView* reminder = questReminderView.get()) reminder->SetRemainingTime(GetQuestRemainingTime());
    }
    if (DoLooseBecauseOfTime()) LooseQuest();
    // From here on the steps test `_state` and `_isPaused` again, because the step before can
    // change them: a press may have opened the pause menu, and the cursor's Update may mark the
    // cell that ends the level.
    if (_fight.isAttackTimerActive()) {
      _fight.UpdateMonsterAttackTimers(dt);
      if (inputs != nullptr && _state == State::Play && !_isPaused) {
        if (inputs->GetActionStart(InputAction::SELECT_NEXT_ENEMY)) {
          _fight.RotateMonstersClockwise();
        } else if (inputs->GetActionStart(InputAction::SELECT_PREVIOUS_ENEMY)) {
          _fight.RotateMonstersCounterClockwise();
        }
      }
    }
    if (_gridSelector && _state == State::Play) _gridSelector->Update();
    if (inputs != nullptr && _state == State::Play && !_isPaused && !IsInventoryVisible()) {
      if (inputs->GetActionStart(InputAction::PAUSE)) {
        ShowPauseMenu();
      } else if (inputs->GetActionStart(InputAction::INVENTORY)) {
        ShowInventory();
      }
    }
    if (_state == State::Play && !_isPaused) _items.Update(dt, engine::Time::time());
  }
  // HidePauseMenu only sets the flag. Resuming here, after the block for play, means that the
  // press which closed the menu is not also read as a mark or as a new request for the menu in the
  // same frame.
  if (_mustResume) {
    _mustResume = false;
    Resume();
  }
  if (!_isPaused && _state == State::Play && inputs != nullptr) {
    if (inputs->GetActionStart(InputAction::NEXT_MUSIC)) {
      PlayNextMusic();
    } else if (inputs->GetActionStart(InputAction::TOGGLE_MUSIC)) {
      ToggleMuteMusic();
    }
  }
  // A press during the animation is ignored until the animation sets `allowContinue`, so a click
  // left over from marking the last cell does not skip it.
  if (_state == State::Won) {
    AnimWinEvents* win = winAnimView.get();
    const bool confirm = inputs != nullptr && (inputs->GetActionStart(InputAction::UI_OK) || inputs->GetTouchDown());
    if (win != nullptr && win->allowContinue && confirm) LeveComplete();
  }
}

// Opens the menu instead of just stopping the clock, so the player returns to a level that waits.
// Nothing here resumes it when the application comes back; that takes the menu.
void GameStateLevel::OnApplicationPause(bool pause) {
  if (pause) ShowPauseMenu();
}

void GameStateLevel::Pause() {
  // Stops the play block in Update and the scaled clock. It leaves the grid and the cursor alone;
  // blocking those is the work of FreezeAction.
  _isPaused = true;
  engine::Time::SetTimeScale(0);
  if (GridInputLabels* labels = gridInputLabels.get()) labels->SetVisible(false);
}

void GameStateLevel::Resume() {
  _isPaused = false;
  engine::Time::SetTimeScale(1);
  if (GridInputLabels* labels = gridInputLabels.get()) labels->SetVisible(true);
}

void GameStateLevel::ShowPauseMenu() {
  // Opening the inventory also sets `_isPaused`, so this test keeps the menu from coming up over
  // it as well as from opening twice.
  if (!_entered || _isPaused) return;
  Pause();
  if (ViewPause* pause = pauseView.get()) pause->SetVisible(true);
}

void GameStateLevel::HidePauseMenu() {
  _mustResume = true;
  if (ViewPause* pause = pauseView.get()) pause->SetVisible(false);
}

// Blocks or frees the cursor, the grid and the attack timers without touching the time scale, so
// the animations of a victory or a defeat go on while nothing can be marked. `showSelector`
// matters only for a freeze: false hides the cursor, true leaves it as it is. A thaw shows the
// cursor in both cases.
void GameStateLevel::FreezeAction(bool freeze, bool showSelector) {
  SpriteGridView* view = gridView.get();
  if (freeze) {
    if (view != nullptr) {
      if (!showSelector) view->SetSelectorVisible(false);
      if (view->IsInteractable()) view->SetInteractable(false);
      view->SetSelectorBlocked(true);
    }
    if (_gridSelector) _gridSelector->SetInteractable(false);
    _fight.SetAttackTimerActive(false);
    return;
  }
  if (view != nullptr) {
    if (!view->IsInteractable()) view->SetInteractable(true);
    view->SetSelectorBlocked(false);
    view->SetSelectorVisible(true);
  }
  if (_gridSelector) _gridSelector->SetInteractable(true);
  _fight.SetAttackTimerActive(true);
}

// ---------------------------------------------------------------------------------------------
// Outcome

void GameStateLevel::Win() {
  // A level can be won only from play, so a second call, or a win reported after a defeat, pays
  // and saves nothing.
  if (_state != State::Play || !_content || _game == nullptr) return;
  HideChestFXs();
  Save& save = _game->save;
  if (_content->IsChest()) {
    // A negative reward counts as 0 and the total stops at MAX_GOLD: with 5 coins of room left, a
    // reward of 20 adds 5.
    save.SetGold(std::min(save.Gold() + std::max(_model.rewardGold, 0), Save::MAX_GOLD));
    if (PlayerLifeView* player = playerLifeView.get()) player->SetGold(save.Gold());
  }
  // A quest level counts only when its quest held.
  const bool counts = !_levelDescription.IsQuest() || !QuestFailed();
  // A win with a failed quest still plays the animation and keeps the chest's gold. What it does
  // not get is this mark and the PlayerWonEvent below.
  if (counts) save.GetLevel(_levelDescription.levelName).done = true;
  save.Write();
  _state = State::Won;
  engine::Log::Info("Level \"{0}\" won.", _levelDescription.levelName);
  FreezeAction(true, false);
  if (GridInputLabels* labels = gridInputLabels.get()) labels->SetVisible(false);
  if (AnimWinEvents* win = winAnimView.get()) win->Play("Win", _model.rewardGold);
  if (MusicManager* music = MusicManager::Get()) music->StopMusic();
  if (counts) {
    Zarn::EventDispatcher::global.Send(PlayerWonEvent());
    if (IsVictoryPicture(_content->levelDesign)) {
      engine::Log::Info("The game is complete.");
    }
  }
  // Follows the `done` mark above, so that the level just won is already part of what is checked.
  Achievements::CheckUnlocks_Levels(save);
}

void GameStateLevel::Loose() {
  if (_state != State::Play || _game == nullptr) return;
  _state = State::Lost;
  engine::Log::Info("Level \"{0}\" lost.", _levelDescription.levelName);
  FreezeAction(true, false);
  if (GridInputLabels* labels = gridInputLabels.get()) labels->SetVisible(false);
  if (AnimWinEvents* win = winAnimView.get()) win->Play("Loose");
  // A lost level fails its quest too; Enter clears the flag again for the next try.
  SetQuestFailed(true);
  if (MusicManager* music = MusicManager::Get()) music->StopMusic();
  HideChestFXs();
  // Nothing is written here: the new count reaches the disk with the Write in Exit.
  ++_game->save.numBeaten;
  Achievements::CheckUnlocks_GameStats(_game->save);
}

void GameStateLevel::LeveComplete() {
  if (_game == nullptr) return;
  _game->states.Play(_levelDescription.isLastLevel ? Game::StateID::ENDING : Game::StateID::MAP);
}

QuestStateModel* GameStateLevel::QuestModel() { return Game::models.Find<QuestStateModel>(); }

// The registered quest model has the last word, and the state's own flag answers when none is
// registered. SetQuestFailed writes both, so a level played without a quest model still remembers
// its failure.
bool GameStateLevel::QuestFailed() const {
  const QuestStateModel* model = QuestModel();
  return model != nullptr ? model->hasFailed : _questFailed;
}

void GameStateLevel::SetQuestFailed(bool failed) {
  _questFailed = failed;
  if (QuestStateModel* model = QuestModel()) model->hasFailed = failed;
}

// The level goes on: a lost quest only means the level will not count when it is won.
void GameStateLevel::LooseQuest() {
  if (QuestReminderView* reminder = questReminderView.get()) reminder->SetVisible(false);
  if (QuestLoseReminderView* lost = questLooseReminderView.get(); lost != nullptr && _levelDescription.IsQuest()) {
    lost->SetVisible(true);
  }
  SetQuestFailed(true);
}

bool GameStateLevel::DoLooseOnItemUse() const {
  const Quest* quest = _levelDescription.quest;
  return quest != nullptr && quest->condition == Quest::Condition::NoItem;
}

// Strictly greater, so the quest still holds at exactly the limit: with 60 s it is lost in the
// first frame whose clock is past 60.
bool GameStateLevel::DoLooseBecauseOfTime() const {
  const Quest* quest = _levelDescription.quest;
  return quest != nullptr && quest->condition == Quest::Condition::Timer &&
         _gameTimer > static_cast<float>(quest->timeLimit);
}

bool GameStateLevel::DoLooseOnError() const {
  const Quest* quest = _levelDescription.quest;
  return quest != nullptr && quest->condition == Quest::Condition::Perfect;
}

int GameStateLevel::GetQuestRemainingTime() const {
  const Quest* quest = _levelDescription.quest;
  if (quest == nullptr) return 0;
  // The cast cuts off the fraction: with a limit of 60 and 12.3 s played, 47.7 shows as 47. During
  // the last second the display therefore already reads 0.
  return static_cast<int>(static_cast<float>(quest->timeLimit) - _gameTimer);
}

void GameStateLevel::HideChestFXs() {
  // The chest's dust and god rays belong to its opening: nothing shows before it.
}

void GameStateLevel::PlayNextMusic() {
  if (_game == nullptr) return;
  _currentMusic = _game->musics.GetNextMusic(_currentMusic);
  if (MusicManager* music = MusicManager::Get()) music->PlayMusic(_currentMusic);
}

void GameStateLevel::ToggleMuteMusic() {
  // The flag changes first, and the stored preference, the music and the pause menu's button are
  // all set from it, so they cannot drift apart.
  s_isLevelMusicMuted.Set(!s_isLevelMusicMuted.Get());
  PlayerPrefsSave::SetInt(PlayerPrefsSave::ENABLE_LEVEL_MUSIC_KEY, s_isLevelMusicMuted.Get() ? 0 : 1);
  if (MusicManager* music = MusicManager::Get()) music->MuteMusic(s_isLevelMusicMuted.Get());
  if (ViewPause* pause = pauseView.get()) pause->SetMusicMuted(s_isLevelMusicMuted.Get());
}

// ---------------------------------------------------------------------------------------------
// Marking cells

bool GameStateLevel::SelectCell(engine::Vec2Int cellCoord, SelectorInteraction interaction, bool isFirstInteraction) {
  // Once the level has ended (a drag may still be walking cells in that frame), nothing marks.
  if (_state != State::Play || _isPaused || !_rules.IsInside(cellCoord)) return true;
  _userMadeFirstInput = true;
  // A gesture the cursor has stopped stays stopped.
  if (!isFirstInteraction && interaction == SelectorInteraction::None) return false;
  // Read once, before the item is used or cancelled, since both can change the answer. The branch
  // below returns without reaching the rules, so the press that spends or cancels an item does not
  // mark its cell too.
  const bool itemArmed = _items.IsItemArmed();
  // The first cell decides what the gesture does, and the cells a drag crosses afterwards reuse
  // that choice. Working it out anew for each cell could change the action halfway through a
  // stroke.
  if (isFirstInteraction) _currentGridInteraction = _rules.GetGridInteraction(cellCoord, interaction, itemArmed);
  if (itemArmed) {
    // Only the press that armed nothing else decides: a drag never spends the item.
    if (isFirstInteraction && _currentGridInteraction == GridInteraction::CancelItem) {
      CancelItemUse();
    } else if (isFirstInteraction && _currentGridInteraction == GridInteraction::UseItem) {
      UseTargettedItem(cellCoord);
    }
    return true;
  }
  return _rules.ApplyInteraction(cellCoord, _currentGridInteraction);
}

void GameStateLevel::OnCellRevealed(int x, int y, CellStatus status) {
  if (SpriteGridView* view = gridView.get()) view->RevealCell(x, y, status);
}

void GameStateLevel::OnHorizontalGroupRevealed(int y, int groupIndex) {
  if (SpriteGridView* view = gridView.get()) view->RevealHorizontalGroup(y, groupIndex);
}

void GameStateLevel::OnVerticalGroupRevealed(int x, int groupIndex) {
  if (SpriteGridView* view = gridView.get()) view->RevealVerticalGroup(x, groupIndex);
}

void GameStateLevel::OnMarkSound(const char* audioEvent) { AudioEventManager::PlayEvent(audioEvent); }

void GameStateLevel::OnMistake(int, int) {
  if (_game != nullptr) {
    ++_game->save.numMistakes;
    Achievements::CheckUnlocks_GameStats(_game->save);
  }
  // Costs a Perfect quest only; the level itself goes on, and the mistake is still answered by the
  // opponent below.
  if (DoLooseOnError()) LooseQuest();
  _fight.AttackPlayer(0, false);
}

void GameStateLevel::OnLinesFound(std::span<const int> rows, std::span<const int> columns) {
  // One mark can finish a row and a column together: 1 row and 1 column give a single
  // DamageMonster(2) and a single sound. The items receive the lines themselves, because a drop
  // lies on a particular row or column.
  const int found = static_cast<int>(rows.size() + columns.size());
  if (found > 0) AudioEventManager::PlayEvent("LINE_COMPLETE");
  _fight.DamageMonster(found);
  _items.OnLinesFound(rows, columns);
}

bool GameStateLevel::IsAutoFill() const { return _game != nullptr && _game->options.isAutoFill(); }

// ---------------------------------------------------------------------------------------------
// The fight's presentation

bool GameStateLevel::IsZen() const { return _game != nullptr && _game->options.isZen(); }

int GameStateLevel::GetGold() const { return _game != nullptr ? _game->save.Gold() : 0; }

void GameStateLevel::SetGold(int gold) {
  if (_game == nullptr) return;
  _game->save.SetGold(gold);
  // Shows the amount read back from the save, not the argument, so the counter matches what the
  // save holds.
  if (PlayerLifeView* player = playerLifeView.get()) player->SetGold(_game->save.Gold());
}

void GameStateLevel::OnChestPenalty(int goldAfter, int penalty) {
  if (PlayerLifeView* player = playerLifeView.get()) player->SetGold(goldAfter);
  // The gold-loss pause: the actions freeze at once, the cursor stays in sight.
  if (_game != nullptr) {
    // Stopping the timeline before running it again makes a second penalty start a new pause, so
    // an earlier thaw does not cut the later freeze short.
    _game->taskRunner.Kill(_goldLossPause.get());
    _game->taskRunner.Run(_goldLossPause);
  }
  if (FxManager* fx = FxManager::Get()) {
    DummyPos* spot = DummyPos::Find("CoinLoss");
    fx->Spawn(FxID::CoinLoss, spot != nullptr ? spot->transform().position() : engine::Vec3{},
              "-" + std::to_string(penalty));
  }
  AudioEventManager::PlayEvent("COIN_LOSS");
  if (_game != nullptr) Achievements::CheckUnlocks_Gold(_game->save);
}

void GameStateLevel::OnCoinLooted(int slot, int count) {
  if (count <= 0) return;
  MonsterBoxView* box = MonsterBox();
  // Uses the count from the start of the level, so a slot's spot does not shift when other
  // monsters die.
  engine::GameObject* spot = box != nullptr ? box->GetMonsterLootDummy(slot, _monsterCountAtStart) : nullptr;
  if (FxManager* fx = FxManager::Get(); fx != nullptr && spot != nullptr) {
    fx->Spawn(FxID::Coin, spot->transform().position(), "+" + std::to_string(count));
  }
  AudioEventManager::PlayEvent("COIN");
}

void GameStateLevel::PlayMonsterAttack(int slot) {
  MonsterBoxView* box = MonsterBox();
  MonsterAttack* attack = box != nullptr ? box->GetMonsterAttackAnim(slot) : nullptr;
  if (attack == nullptr) {
    // No lunge to wait for: the blow lands at once.
    _fight.OnAttackAnimTouched();
    _fight.OnAttackAnimFinished();
    return;
  }
  PlayMonsterState(slot, MonsterStates::ATTACK);
  // Replaces the handler set in CreateMonster with one that also sends the model back to idle. The
  // contact handler stays as it was, so the blow still reaches the fight at the moment of the
  // touch.
  attack->onFinished = [this, slot](AnimBase&) {
    EndMonsterState(slot, MonsterStates::ATTACK);
    _fight.OnAttackAnimFinished();
  };
  attack->Play();
}

void GameStateLevel::ShootProjectile() {
  // The boss is in slot 0. The fight normally hears of the end through BossAttackFinishedEvent;
  // without a box there is no shot and no event, so the end is reported at once and the fight can
  // go on.
  if (MonsterBoxView* box = MonsterBox()) {
    PlayMonsterState(0, MonsterStates::ATTACK);
    box->ShootProjectile();
    AudioEventManager::PlayEvent("BOSS_SHOT");
  } else {
    _fight.OnBossAttackFinished();
  }
}

void GameStateLevel::ShootSpecialAttack(engine::Vec2Int targetCell) {
  MonsterBoxView* box = MonsterBox();
  SpriteGridView* view = gridView.get();
  // The box has to shoot and the grid view has to say where the cell is. When either is absent the
  // attack is reported as finished, for the same reason as in ShootProjectile.
  if (box == nullptr || view == nullptr) {
    _fight.OnBossSpecialAttackFinished();
    return;
  }
  PlayMonsterState(0, MonsterStates::ATTACK);
  // Copied just before the shot, which reads it from the box; set afterwards, it would come too
  // late for this projectile.
  box->specialProjectileDuration = Tuning().specialProjectileDuration;
  box->ShootSpecialAttack(view->CellWorldCenter(targetCell.x, targetCell.y));
  AudioEventManager::PlayEvent("BOSS_SHOT");
}

void GameStateLevel::OnMonsterHit(int slot) {
  if (MonsterBoxView* box = MonsterBox()) {
    if (FXHit* fx = box->GetMonsterHitFx(slot)) fx->Play();
  }
  PlayMonsterState(slot, MonsterStates::HIT);
  AudioEventManager::PlayEvent("MONSTER_HIT");
}

void GameStateLevel::OnMonsterDied(int slot) {
  AudioEventManager::PlayEvent("MONSTER_DIE");
  PlayMonsterState(slot, MonsterStates::DEATH);
  if (MonsterBoxView* box = MonsterBox()) {
    // The root fades with its model, while the smoke is spawned under the effects' object and so
    // keeps its own fade.
    box->FadeOutRoot(slot);
    if (FxManager* fx = FxManager::Get()) {
      if (engine::GameObject* pivot = box->GetMonsterPivot(slot)) fx->Spawn(FxID::Poof, pivot->transform().position());
    }
  }
}

void GameStateLevel::MoveMonstersToTheirPlaces(const std::vector<MonsterInstance>& monsters) {
  MonsterBoxView* box = MonsterBox();
  if (box == nullptr) return;
  // The order of the list is the order of the places, whatever the slots are. After a rotation to
  // slots 1, 2, 0, slot 1 moves to place 0, slot 2 to place 1 and slot 0 to place 2. With no
  // places recorded, nothing moves.
  for (size_t i = 0; i < monsters.size() && i < _monsterPlacement.size(); ++i) {
    box->MoveRootTo(monsters[i].slot, _monsterPlacement[i], false);
  }
}

bool GameStateLevel::IsMonsterMoveRunning() const {
  const MonsterBoxView* box = MonsterBox();
  return box != nullptr && box->IsMoving();
}

void GameStateLevel::RefreshMonstersScaleAndColor(const std::vector<MonsterInstance>& monsters) {
  MonsterBoxView* box = MonsterBox();
  if (box == nullptr) return;
  const CVarList& tuning = Tuning();
  for (size_t i = 0; i < monsters.size(); ++i) {
    const int slot = monsters[i].slot;
    // Index 0 is the front monster. It takes the front scale only while others stand behind it and
    // returns to 1.0 when it is the last. White removes the background tint it may still carry
    // from before a rotation.
    if (i == 0) {
      box->ScalePivotTo(slot, monsters.size() > 1 ? tuning.fontMonsterScale : 1.0f, false);
      box->TintPivot(slot, engine::Color::White());
      // The front monster is drawn over the others.
      if (engine::GameObject* root = box->GetMonsterRoot(slot)) root->SetAsLastSibling();
    } else {
      box->ScalePivotTo(slot, tuning.backgroundMonstersScale, true);
      box->TintPivot(slot, tuning.backgroundMonstersColor);
    }
  }
}

void GameStateLevel::RefreshMonsterBar(int index, float lifeRatio, float attackRatio) {
  if (MonsterBoxView* box = MonsterBox()) box->RefreshMonsterBar(index, lifeRatio, attackRatio);
}

void GameStateLevel::FadeOutBars(int index) {
  if (MonsterBoxView* box = MonsterBox()) box->FadeOutBars(index);
}

void GameStateLevel::OnMonsterFrozen(bool frozen) {
  for (const auto& handle : _monsterModels) {
    // Frozen through the animator's speed, not by changing state, so a model holds its pose and
    // goes on from there when the ice ends.
    if (engine::Animator* animator = handle.get()) animator->SetSpeed(frozen ? 0 : 1);
  }
  AudioEventManager::PlayEvent(frozen ? "FREEZE" : "UNFREEZE");
}

void GameStateLevel::OnChestHit() {
  if (EnemyBoxes* boxes = enemyBoxes.get()) {
    if (ChestBoxView* chest = boxes->chestView.get()) chest->Shake();
  }
}

void GameStateLevel::OnBossSpecialLanded(engine::Vec2Int targetCell) {
  SpriteGridView* view = gridView.get();
  if (FxManager* fx = FxManager::Get(); fx != nullptr && view != nullptr) {
    fx->Spawn(FxID::BossSpecial, view->CellWorldCenter(targetCell.x, targetCell.y));
  }
  AudioEventManager::PlayEvent("BOSS_SPECIAL");
}

// ---------------------------------------------------------------------------------------------
// Events

void GameStateLevel::OnMenuButton(Zarn::MenuButtonEvent e) {
  using Zarn::ButtonID;
  // The same button ids serve several screens, so the order of the tests gives a press its
  // meaning: inventory and pause first, then the pause menu while it accepts input, then the
  // defeat message, and last the music buttons during play. RESUME or QUIT without an open pause
  // menu therefore does nothing.
  if (_game == nullptr) return;
  if (e.id == ButtonID::INVENTORY) {
    ShowInventory();
    return;
  }
  if (e.id == ButtonID::PAUSE) {
    ShowPauseMenu();
    return;
  }
  ViewPause* pause = pauseView.get();
  if (pause != nullptr && pause->IsInteractable()) {
    switch (e.id) {
      case ButtonID::QUIT:
        // Giving up from the menu fails the quest, and this has to be set before Play starts the
        // change of state. QUIT also drops the current quest, while BACK_TO_MAP keeps it and RETRY
        // relies on Enter to clear the failure.
        SetQuestFailed(true);
        if (QuestStateModel* model = QuestModel()) model->currentQuest = nullptr;
        _game->states.Play(Game::StateID::TITLE);
        return;
      case ButtonID::RESUME:
        HidePauseMenu();
        return;
      case ButtonID::TUTORIAL:
        pause->ShowTutorial();
        return;
      case ButtonID::BACK_TO_MAP:
        SetQuestFailed(true);
        _game->states.Play(Game::StateID::MAP);
        return;
      case ButtonID::NEXT_MUSIC:
        PlayNextMusic();
        return;
      case ButtonID::RETRY:
        _game->states.Play(Game::StateID::LEVEL);
        return;
      case ButtonID::TOGGLE_MUTE_MUSIC:
        ToggleMuteMusic();
        return;
      default:
        return;
    }
  }
  // The defeat message's two choices.
  if (_state == State::Lost) {
    if (e.id == ButtonID::RETRY) {
      _game->states.Play(Game::StateID::LEVEL);
    } else if (e.id == ButtonID::BACK_TO_MAP) {
      _game->states.Play(Game::StateID::MAP);
    }
    return;
  }
  if (e.id == ButtonID::TOGGLE_MUTE_MUSIC) {
    ToggleMuteMusic();
  } else if (e.id == ButtonID::NEXT_MUSIC) {
    PlayNextMusic();
  }
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): the event bus hands events by value.
void GameStateLevel::OnButtonEvent(ButtonEvent e) {
  // The buttons on screen do the same as the two enemy keys in Update. A chest level has no
  // monsters to turn.
  if (_state != State::Play || !_content || _content->IsChest()) return;
  if (e.id() == "ROTATE_MONSTER_CLOCKWISE") {
    _fight.RotateMonstersClockwise();
  } else if (e.id() == "ROTATE_MONSTER_COUNTERCLOCKWISE") {
    _fight.RotateMonstersCounterClockwise();
  }
}

void GameStateLevel::OnBossAttackFinished(BossAttackFinishedEvent) {
  // The model goes back to idle before the fight is told, so a state that the fight starts in
  // answer is not replaced by idle.
  EndMonsterState(0, MonsterStates::ATTACK);
  _fight.OnBossAttackFinished();
}

void GameStateLevel::OnBossSpecialAttackFinished(BossSpecialAttackFinishedEvent) {
  EndMonsterState(0, MonsterStates::ATTACK);
  _fight.OnBossSpecialAttackFinished();
}

void GameStateLevel::OnGiveCoin(GiveCoinEvent e) {
  if (e.count <= 0 || _game == nullptr) return;
  // The sum is capped before it is stored, so a gift near the limit fills the purse to MAX_GOLD
  // and no further.
  SetGold(std::min(GetGold() + e.count, Save::MAX_GOLD));
  OnCoinLooted(0, e.count);
}

void GameStateLevel::OnGiveItem(GiveItemEvent e) { _items.OnGiveItem(e.itemID); }

// ---------------------------------------------------------------------------------------------
// Items

void GameStateLevel::ShowItemOnLine(bool isRow, int lineIndex, ItemID item) {
  SpriteGridView* view = gridView.get();
  if (view == nullptr) return;
  if (isRow) {
    view->ShowItemOnRow(lineIndex, item);
  } else {
    view->ShowItemOnColumn(lineIndex, item);
  }
}

void GameStateLevel::LootItemOnLine(bool isRow, int lineIndex) {
  SpriteGridView* view = gridView.get();
  // When the grid view shows the item on this line, the view handles the looting. Otherwise the
  // item is given directly, so it is not lost for want of a picture. If no drop is on record
  // either, Drop{} passes on ItemID::None.
  if (view == nullptr || (isRow ? view->ItemOnRow(lineIndex) : view->ItemOnColumn(lineIndex)) == ItemID::None) {
    // Nothing to fly: the item goes straight in.
    _items.OnGiveItem(_items.FindDrop(isRow, lineIndex).value_or(Drop{}).itemID);
    return;
  }
  if (isRow) {
    view->LootItemOnRow(lineIndex);
  } else {
    view->LootItemOnColumn(lineIndex);
  }
}

void GameStateLevel::SetSelectionType(GridSelectionTypeID type) {
  if (SpriteGridView* view = gridView.get()) view->SetSelectionType(type);
}

void GameStateLevel::SetTargetting(bool targetting) {
  if (_game != nullptr) _game->isTargettingItem.Set(targetting);
  if (GridInputLabels* labels = gridInputLabels.get()) labels->SetAiming(targetting);
}

void GameStateLevel::ClearFXZone() {
  if (SpriteGridView* view = gridView.get()) view->ClearFXZone();
}

void GameStateLevel::PlayThunderImpact(engine::Vec2Int cell) {
  if (SpriteGridView* view = gridView.get()) view->PlayThunderImpact(cell.x, cell.y);
}

void GameStateLevel::PlayFireImpact(engine::Vec2Int cell) {
  if (SpriteGridView* view = gridView.get()) view->PlayFireImpact(cell.x, cell.y);
}

void GameStateLevel::PlayHintAnimation(int x, int y) {
  if (SpriteGridView* view = gridView.get()) view->PlayHintAnimation(x, y);
}

void GameStateLevel::PlaySound(const char* audioEvent) { AudioEventManager::PlayEvent(audioEvent); }

void GameStateLevel::OnInventoryChanged(const InventoryList& inventory) {
  // Both the loading and later changes come through here, so the save's inventory and the views
  // are brought up to date together.
  if (_game != nullptr) _game->save.SetInventory(inventory);
  if (InventoryFullFeedback* full = inventoryFullFeedback.get()) full->SetVisible(inventory.IsFull());
  if (InventoryHudView* hud = inventoryHud.get()) {
    _hudIcons.clear();
    // The list is a member, so its storage is reused. An item without an icon adds a null sprite,
    // which keeps icon k on item k.
    for (ItemID item : inventory.Items()) _hudIcons.push_back(GetItemSpriteOf(item));
    hud->SetItems(_hudIcons);
  }
}

void GameStateLevel::OnItemReceived(ItemID) {
  if (_game != nullptr) Achievements::CheckUnlocks_Items(_game->save);
}

void GameStateLevel::OnItemUsed(ItemID item) {
  switch (item) {
    case ItemID::HeartHalf:
    case ItemID::Heart:
      Achievements::Unlock(AchievementIDs::USE_POTION);
      break;
    case ItemID::Ice:
      Achievements::Unlock(AchievementIDs::USE_ICE);
      break;
    case ItemID::Fire:
      Achievements::Unlock(AchievementIDs::USE_FIRE);
      break;
    case ItemID::Thunder:
      Achievements::Unlock(AchievementIDs::USE_THUNDER);
      break;
    default:
      break;
  }
}

bool GameStateLevel::IsInventoryVisible() const {
  const InventoryView* view = inventoryView.get();
  return view != nullptr && view->IsVisible();
}

void GameStateLevel::ShowInventory() {
  InventoryView* view = inventoryView.get();
  if (!_entered || _loadFailed || view == nullptr || view->IsVisible()) return;
  // Not over the pause menu: one pop-up at a time.
  if (ViewPause* pause = pauseView.get(); pause != nullptr && pause->IsVisible()) return;
  // Init comes first so that the view knows whom to ask for its items before it appears. Showing
  // it raises the signal that freezes and pauses the level.
  view->Init(this, this);
  view->SetVisible(true);
  // Opening the inventory gives up an armed item, so the player does not aim one item while
  // choosing another.
  CancelItemUse();
}

void GameStateLevel::HideInventory() {
  if (InventoryView* view = inventoryView.get()) view->SetVisible(false);
}

void GameStateLevel::OnInventoryVisible(bool isVisible) {
  // Runs from the view's own signal, so the level stops and goes on however the inventory was
  // opened or closed.
  if (isVisible) {
    FreezeAction(true, false);
    Pause();
    return;
  }
  // After the end of the level nothing is released: the pop-up only looked.
  if (_state == State::Play) FreezeAction(false, false);
  Resume();
}

int GameStateLevel::GetItemCount() { return _items.inventory().ItemCount(); }

engine::SpritePtr GameStateLevel::GetItemSpriteOf(ItemID item) const {
  if (item == ItemID::None) return nullptr;
  const ItemDB::Item& entry = ItemDB::Get().Find(item);
  return entry.icon.empty() ? nullptr : engine::SpriteLibrary::Get(entry.icon);
}

engine::SpritePtr GameStateLevel::GetItemSprite(int index) { return GetItemSpriteOf(_items.inventory().GetAt(index)); }

void GameStateLevel::GetItemTexts(int index, std::string& name, std::string& description) {
  const ItemDB::Item& entry = ItemDB::Get().Find(_items.inventory().GetAt(index));
  // An entry without a text id gives an empty string instead of a lookup with an empty key. An
  // empty place in the inventory can be asked about in this way.
  name = entry.nameID.empty() ? std::string() : entry.Name();
  description = entry.descriptionID.empty() ? std::string() : entry.Description();
}

bool GameStateLevel::CanItemBeUsed(int index) { return _state == State::Play && _items.CanItemBeUsed(index); }

std::string GameStateLevel::GetRefusalText(int index) {
  if (_state == State::Play) {
    // Only the two refusals with a message of their own return here. Any other, and any question
    // after the end of the level, gets the general text below.
    switch (_items.GetRefusal(index)) {
      case LevelItems::Refusal::LifeFull:
        return engine::Localization::Translate("item_life_full");
      case LevelItems::Refusal::AlreadyFrozen:
        return engine::Localization::Translate("item_already_frozen");
      default:
        break;
    }
  }
  return engine::Localization::Translate("item_not_available");
}

void GameStateLevel::UseItem(int index) {
  _userMadeFirstInput = true;
  // Closed before the item is used: closing thaws the grid and starts the attack timers, which
  // could undo what the item sets if it came afterwards. It also comes before the test of the
  // index, so a negative index just closes the inventory.
  HideInventory();
  if (index < 0 || _state != State::Play) return;
  _items.UseItem(index);
}
