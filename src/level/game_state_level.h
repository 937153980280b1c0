#pragma once
// The state in which one level is played: a nonogram to solve with monsters, a boss or a chest
// beside it. Created once and reused for every level; the map (or a development config) starts
// it with Play(LEVEL, GameStateLevelInputs).
//
// Load reads the level's content, its biome and the item catalogue and builds the level screen
// from the level scene's template; the loading step, once all three are in, lays out the grid,
// the cursor and the fight. Enter resets the play (full life, timers at 0, penalty 1) and starts
// the music; every frame the cursor, the attack timers and the pause keys run while the level
// is played; Win and Loose end it, and the next confirm (or the defeat message) leaves.
//
// The rules of the grid are LevelGridRules, the fight LevelFight; this state joins them to the
// views, the save, the options and the sounds.
#include <memory>
#include <optional>
#include <vector>

#include "content/biome_data.h"
#include "content/level_content.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/game_object.h"
#include "engine/object.h"
#include "engine/render/sprite.h"
#include "engine/time.h"
#include "foundation/binder.h"
#include "foundation/game_events.h"
#include "foundation/property.h"
#include "game/game_state.h"
#include "level/game_state_level_inputs.h"
#include "level/grid_interaction.h"
#include "level/i_inventory_view_data_source.h"
#include "level/i_inventory_view_handler.h"
#include "level/level_fight.h"
#include "level/level_fight_host.h"
#include "level/level_grid_events.h"
#include "level/level_grid_input.h"
#include "level/level_grid_rules.h"
#include "level/level_items.h"
#include "level/level_items_host.h"
#include "level/level_state_model.h"
#include "presentation/timeline.h"
#include "puzzle/grid_selector_pc.h"
#include "puzzle/i_grid_selector_handler.h"

class AnimWinEvents;
class BackgroundView;
class EnemyBoxes;
class GridInputLabels;
class InventoryFullFeedback;
class InventoryHudView;
class InventoryView;
class LevelNameView;
class MonsterBoxView;
class PlayerLifeView;
class QuestLoseReminderView;
class QuestReminderView;
class SpriteGridView;
class ViewPause;

class GameStateLevel : public GameState,
                       public IGridSelectorHandler,
                       public ILevelGridEvents,
                       public ILevelFightHost,
                       public ILevelItemsHost,
                       public IInventoryViewDataSource,
                       public IInventoryViewHandler {
 public:
  enum class State { Play = 0, Won = 1, Lost = 2 };

  static constexpr float MONSTER_SWITCH_DURATION = 0.2f;
  static constexpr int MONSTER_SWITCH_TWEEN_TAG = 777;
  static constexpr bool HINT_EASY = false;
  // A chest's penalty freezes the player's actions this long.
  static constexpr float GOLD_LOSS_PAUSE = 0.6f;

  explicit GameStateLevel(Game* game);
  ~GameStateLevel() override;

  // The views of the level screen, found in View::binder once it exists.
  engine::Handle<ViewPause> pauseView;
  engine::Handle<EnemyBoxes> enemyBoxes;
  engine::Handle<SpriteGridView> gridView;
  engine::Handle<PlayerLifeView> playerLifeView;
  engine::Handle<BackgroundView> background;
  engine::Handle<AnimWinEvents> winAnimView;
  engine::Handle<LevelNameView> levelNameView;
  engine::Handle<GridInputLabels> gridInputLabels;
  engine::Handle<InventoryView> inventoryView;
  engine::Handle<InventoryFullFeedback> inventoryFullFeedback;
  engine::Handle<InventoryHudView> inventoryHud;
  engine::Handle<QuestReminderView> questReminderView;
  engine::Handle<QuestLoseReminderView> questLooseReminderView;
  void DeclareInjections(Injector& in) override;

  using GameState::Setup;
  void Setup(const std::any& arg1) override;
  using GameState::Load;
  void Load() override;
  LoadState GetLoadState() override { return _loadState; }
  void Unload() override;
  void Enter() override;
  void Exit() override;
  void Update(float dt) override;
  // The operating system pausing the game opens the pause menu; resuming leaves it open.
  void OnApplicationPause(bool pause) override;

  void Pause();
  void Resume();
  void ShowPauseMenu();
  // The resume itself happens in the next Update, so the key that closed the menu does not act.
  void HidePauseMenu();
  void FreezeAction(bool freeze, bool showSelector) override;
  void Win() override;
  void Loose() override;
  // Leaves a won level: the ending after the last one, else the map.
  void LeveComplete();

  bool DoLooseBecauseOfTime() const;
  bool DoLooseOnError() const;
  int GetQuestRemainingTime() const;
  void HideChestFXs();

  // Whether the level music is muted; read from the "enableLevelMusic" preference when the first
  // level is entered (the preference store is connected only after the states are built).
  static inline Property::PropertyBool s_isLevelMusicMuted{false};
  // The next biome track (after the boss track, the first biome's).
  void PlayNextMusic();
  // Flips the mute and keeps it in the preferences.
  void ToggleMuteMusic();
  const engine::AudioClipRef& currentMusic() const { return _currentMusic; }

  // IGridSelectorHandler: one press on one cell.
  bool SelectCell(engine::Vec2Int cellCoord, SelectorInteraction interaction, bool isFirstInteraction) override;

  // ILevelGridEvents.
  void OnCellRevealed(int x, int y, CellStatus status) override;
  void OnHorizontalGroupRevealed(int y, int groupIndex) override;
  void OnVerticalGroupRevealed(int x, int groupIndex) override;
  void OnMarkSound(const char* audioEvent) override;
  void OnMistake(int x, int y) override;
  void OnLinesFound(std::span<const int> rows, std::span<const int> columns) override;
  bool IsAutoFill() const override;

  // ILevelFightHost.
  bool IsPlaying() const override { return _state == State::Play; }
  bool IsZen() const override;
  int GetGold() const override;
  void SetGold(int gold) override;
  void OnChestPenalty(int goldAfter, int penalty) override;
  void OnCoinLooted(int slot, int count) override;
  void PlayMonsterAttack(int slot) override;
  void ShootProjectile() override;
  void ShootSpecialAttack(engine::Vec2Int targetCell) override;
  void OnMonsterHit(int slot) override;
  void OnMonsterDied(int slot) override;
  void MoveMonstersToTheirPlaces(const std::vector<MonsterInstance>& monsters) override;
  bool IsMonsterMoveRunning() const override;
  void RefreshMonstersScaleAndColor(const std::vector<MonsterInstance>& monsters) override;
  void RefreshMonsterBar(int index, float lifeRatio, float attackRatio) override;
  void FadeOutBars(int index) override;
  void OnMonsterFrozen(bool frozen) override;
  void OnChestHit() override;
  void OnBossSpecialLanded(engine::Vec2Int targetCell) override;

  // ILevelItemsHost.
  void ShowItemOnLine(bool isRow, int lineIndex, ItemID item) override;
  void LootItemOnLine(bool isRow, int lineIndex) override;
  void SetSelectionType(GridSelectionTypeID type) override;
  void SetTargetting(bool targetting) override;
  void ClearFXZone() override;
  void PlayThunderImpact(engine::Vec2Int cell) override;
  void PlayFireImpact(engine::Vec2Int cell) override;
  void PlayHintAnimation(int x, int y) override;
  void PlaySound(const char* audioEvent) override;
  void OnInventoryChanged(const InventoryList& inventory) override;
  void OnItemReceived(ItemID item) override;
  void OnItemUsed(ItemID item) override;
  bool DoLooseOnItemUse() const override;
  void LooseQuest() override;

  // The inventory pop-up: opened by INVENTORY or the HUD's button; it pauses the level.
  void ShowInventory();
  void HideInventory();
  void OnInventoryVisible(bool isVisible);
  bool IsInventoryVisible() const;
  // IInventoryViewDataSource.
  int GetItemCount() override;
  engine::SpritePtr GetItemSprite(int index) override;
  void GetItemTexts(int index, std::string& name, std::string& description) override;
  bool CanItemBeUsed(int index) override;
  std::string GetRefusalText(int index) override;
  // IInventoryViewHandler: -1 closes without using.
  void UseItem(int index) override;
  void SetItemInUse(ItemID id) { _items.SetItemInUse(id); }
  void CancelItemUse() { _items.CancelItemUse(); }
  void UseTargettedItem(engine::Vec2Int cellCoord) { _items.UseTargettedItem(cellCoord); }
  std::optional<Drop> FindDrop(bool isRow, int lineIndex) const { return _items.FindDrop(isRow, lineIndex); }
  void CleanDrops() { _items.CleanDrops(engine::Time::time()); }

  // Event handlers, listened to from Enter to Exit.
  void OnMenuButton(Zarn::MenuButtonEvent e);
  void OnButtonEvent(ButtonEvent e);
  void OnBossAttackFinished(BossAttackFinishedEvent e);
  void OnBossSpecialAttackFinished(BossSpecialAttackFinishedEvent e);
  void OnGiveCoin(GiveCoinEvent e);
  void OnGiveItem(GiveItemEvent e);

  // Read by tests and views.
  State state() const { return _state; }
  bool isPaused() const { return _isPaused; }
  bool isLoadFailed() const { return _loadFailed; }
  float gameTimer() const { return _gameTimer; }
  const GameStateLevelInputs& levelDescription() const { return _levelDescription; }
  const std::optional<LevelContent>& content() const { return _content; }
  const LevelGridRules& rules() const { return _rules; }
  LevelFight& fight() { return _fight; }
  LevelItems& items() { return _items; }
  GridSelector_PC* gridSelector() const { return _gridSelector.get(); }
  const LevelStateModel& model() const { return _model; }

 private:
  void LoadingStep(unsigned generation);
  void CreateMonsters();
  engine::GameObject* CreateMonster(const std::string& prefab, engine::GameObject* parent, int monsterIndex);
  MonsterBoxView* MonsterBox() const;
  engine::Animator* ModelOf(int slot) const;
  void PlayMonsterState(int slot, const char* state);
  // Back to idle from `state`, if the monster still plays it.
  void EndMonsterState(int slot, const char* state);
  void StartListening();
  void StopListening();
  // Leaves a level that could not be loaded, once it is current.
  void LeaveFailedLevel();
  engine::SpritePtr GetItemSpriteOf(ItemID item) const;

  GameStateLevelInputs _levelDescription;
  LoadState _loadState = LoadState::NotLoaded;
  unsigned _loadGeneration = 0;
  int _pendingLoads = 0;
  bool _loadFailed = false;
  std::optional<LevelContent> _content;
  std::optional<BiomeData> _biomeData;
  bool _itemsLoaded = false;
  engine::Handle<engine::GameObject> _mainPrefabInstance;

  State _state = State::Play;
  bool _entered = false;
  bool _listening = false;
  bool _isPaused = false;
  bool _mustResume = false;
  float _gameTimer = 0;
  bool _userMadeFirstInput = false;
  // Whether this level's quest is lost: the shared quest model's hasFailed (kept here too when
  // the game has no quest model, as in tests of the level alone).
  bool _questFailed = false;
  bool QuestFailed() const;
  void SetQuestFailed(bool failed);
  static class QuestStateModel* QuestModel();
  LevelStateModel _model;
  engine::AudioClipRef _currentMusic;
  static inline bool s_musicPreferenceRead = false;

  LevelGridRules _rules;
  LevelFight _fight;
  LevelItems _items;
  int _inventoryVisibleConnection = 0;
  // Reused for the HUD's icons.
  std::vector<engine::SpritePtr> _hudIcons;
  std::unique_ptr<LevelGridInput> _gridInput;
  std::unique_ptr<GridSelector_PC> _gridSelector;
  GridInteraction _currentGridInteraction = GridInteraction::None;
  int _monsterCountAtStart = 0;
  // Where monsters stand, by place (monster levels only).
  std::vector<engine::Vec3> _monsterPlacement;
  // The animators of this level's monsters, by slot.
  engine::Handle<engine::Animator> _monsterModels[3];
  std::shared_ptr<Timeline> _goldLossPause;
};
