#pragma once
// The world map between levels (game state MAP). The hero walks the waypoint graph; standing on
// a waypoint and pressing select uses it: a level starts (after its story dialog, or the quest
// offer), the shop opens, or the teleporter menu. Levels unlock from the save each time the map
// loads; quest rewards are handed out when the map is entered after a quest; the hero's place
// is written to the save when the map is left. An inner state machine (State) says what the
// map is busy with; it changes only on the next update after SetState.
#include <memory>
#include <vector>

#include "foundation/binder.h"
#include "foundation/biome_id.h"
#include "foundation/game_events.h"
#include "game/game_state.h"
#include "map/story.h"
#include "presentation/timeline.h"

class CameraEffects;
class DialogView;
class MapBannerView;
class MapCompletionView;
class PopupQuest;
class PopupTeleport;
class Quest;
class QuestStateModel;
class ShopView;
class ViewMap;
class ViewMapPlayer;
class ViewMapUI;
class Waypoint;

namespace engine {
class Camera;
}

class GameStateMap : public GameState {
 public:
  enum class State {
    None = 0,
    Navigation = 1,
    Teleportation = 2,
    Shop = 3,
    QuestPopup = 4,
    QuestIntro = 5,
    QuestOutro = 6,
    LevelIntroDialog = 7
  };

  static constexpr const char* GO_BUTTON_TEXT_ID = "lets_go";
  // A press waits this long before the level starts, so its sound and the fade can begin.
  static constexpr float LEVEL_START_DELAY = 0.4f;

  explicit GameStateMap(Game* game);
  ~GameStateMap() override;

  engine::Handle<ViewMap> view;
  engine::Handle<MapBannerView> bannerView;
  engine::Handle<MapCompletionView> completionView;
  engine::Handle<ViewMapUI> viewUI;
  engine::Handle<PopupTeleport> popupTeleport;
  engine::Handle<ShopView> popupShop;
  engine::Handle<PopupQuest> popupQuest;
  engine::Handle<DialogView> dialogView;
  void DeclareInjections(Injector& in) override;

  using GameState::Load;
  void Load() override;
  LoadState GetLoadState() override { return _loadState; }
  void Unload() override;
  void Enter() override;
  void Exit() override;
  void Update(float dt) override;
  void LateUpdate(float dt) override;

  void SetState(State state) { _nextState = state; }
  State state() const { return _state; }
  State nextState() const { return _nextState; }
  bool interactable() const { return _interactable; }
  bool entered() const { return _entered; }
  bool hasWon() const { return _hasWon; }
  const std::vector<BiomeID>& accessibleBiomes() const { return _accessibleBiomes; }
  const Story& story() const { return _story; }

  void UseCurrentWaypoint();
  void StartCurrentLevel();
  void StartQuest(const Quest* quest, bool alreadyDone);
  void OnAcceptQuest();
  void OnRefuseQuest();
  void TeleportTo(int teleporterIndex);
  void TeleportPlayer(int teleporterIndex);
  void AnimateCurrentTeleporter(bool animate);

  void UnlockLevels();
  void InitializePopupTeleport();
  void UpdateMapCompletion();
  void CenterCameraOnPlayer();
  bool NoTransitionPlaying() const;
  void RefreshDialogView(bool keepName);

  void OnActiveWaypointChanged(Waypoint* wp);
  void OnMenuButton(Zarn::MenuButtonEvent e);
  void OnButton(ButtonEvent e);
  void OnPlayerWon(PlayerWonEvent e);

  // The completion percent: done levels the game knows, over the 120 it counts. Levels a save
  // names that the game does not know are kept in the save but count for nothing.
  static int CompletionPercent(const class Save& save, const class LevelDescriptionRegistry* registry);

  const Timeline& animShopToMap() const { return *_animShopToMap; }
  const Timeline& animMapToShop() const { return *_animMapToShop; }
  const Timeline& animTeleport() const { return *_animTeleport; }

 private:
  void UpdateStateTransition();
  void LeaveState(State state);
  void EnterState(State state);
  void UpdateNavigation();
  void UpdateDialog();
  void BuildSequences();
  void StopSequences();
  QuestStateModel* QuestModel() const;
  bool CancelPressed() const;
  bool OkPressed() const;
  void ShowMapHud(bool visible);
  void SnapAndClampCamera(engine::Camera& camera) const;

  LoadState _loadState = LoadState::NotLoaded;
  bool _hasWon = false;
  bool _interactable = false;
  bool _entered = false;
  Story _story;
  State _state = State::None;
  State _nextState = State::None;
  std::vector<BiomeID> _accessibleBiomes;  // from the save, each time the map loads
  std::shared_ptr<Timeline> _animShopToMap, _animTeleport, _animMapToShop;
  engine::Handle<ViewMapPlayer> _mapPlayer;
  int _activeWaypointConnection = 0;
  // Where the shared camera stood before the map moved it; put back on leaving.
  engine::Vec3 _cameraBeforeMap;
  bool _cameraMoved = false;
};
