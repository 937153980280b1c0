#pragma once
// One node of the world map: what stands there (a level, a shop, a teleporter or a bend of the
// path), the level's save key, its quest or dialog and its biome, and how it shows itself: the
// marker of its kind and, for a level, the thumbnail of the solved picture once the level is
// done. The graph half (links, walkability) is WaypointLinks on the same object.
#include <memory>
#include <string>

#include "content/dialog_data.h"
#include "content/level_description.h"
#include "content/quest.h"
#include "content/waypoint_type_id.h"
#include "engine/component.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/physics2d.h"
#include "engine/render/sprite_renderer.h"
#include "foundation/biome_id.h"
#include "foundation/rank.h"
#include "map/waypoint_thumbnail.h"

class Waypoint : public engine::Component {
 public:
  // Authoring.
  WaypointTypeID typeID = WaypointTypeID::None;
  const DialogData* dialog = nullptr;  // owned by the map's records, which live for the run
  std::string levelName;
  const Quest* quest = nullptr;
  BiomeID biome = BiomeID::Village;
  engine::Handle<engine::GameObject> linkedProps;  // the teleporter's decoration
  std::string id;                                  // the record's id, for logs

  // Presentation. The five thumbnail frames, one per grid size, each with a box collider and a
  // renderer for the picture; the markers of the waypoint's kind.
  enum FrameSize { Frame5x5 = 0, Frame10x10, Frame15x15, Frame20x15, Frame20x20, FRAME_SIZES };
  engine::Handle<engine::GameObject> bubbleRoots[FRAME_SIZES];
  engine::Handle<engine::SpriteRenderer> sprites[FRAME_SIZES];
  engine::Handle<engine::GameObject> dotLevel, dotTeleporter, dotShop, dotQuestDone, dotQuest;
  // dotLevel's looks: not walkable yet, walkable, done; path bends keep theirs.
  engine::SpritePtr dotLocked, dotOpen, dotDone;

  // Run time.
  const std::string& Name() const { return _name; }
  engine::BoxCollider2D* frameCollider() const { return _frameCollider.get(); }
  const LevelDescription* description() const { return _desc; }
  engine::Vec2Int GetGridSize() const { return _gridSize; }
  bool IsUnlocked() const { return _isUnlocked; }
  void SetUnlocked(bool unlocked);
  bool IsQuest() const { return typeID == WaypointTypeID::Level && quest != nullptr; }
  int levelIndex = -1;         // rank among the map's levels
  int levelIndexInBiome = -1;  // rank in its run of same-biome levels

  // Called for every waypoint when the map loads; `rank` is not used.
  void Setup(const LevelDescription* desc, Rank rank, const std::string& name);
  // Picks dotLevel's look for a walkable, locked or done level.
  void RefreshDot(bool walkable);

  // Every frame while the hero may use this waypoint: the done level's picture comes alive.
  void UpdateFrameAnim(float dt);
  // The hero stopped here: the animation starts over.
  void RestartFrameAnim() { _isAnimDisplayed = false; }
  // The hero left: the still picture again.
  void PlayerExit();
  bool isAnimDisplayed() const { return _isAnimDisplayed; }
  const engine::SpriteRenderer* renderer() const { return _renderer.get(); }

  // The frame used for a picture of that size, or -1 (no frame: 20×10 and other sizes).
  static int FrameFor(engine::Vec2Int gridSize);

 private:
  std::string _name;
  const LevelDescription* _desc = nullptr;
  std::shared_ptr<const WaypointThumbnail> _thumbnail;
  engine::SpritePtr _sprite;  // the still thumbnail while unlocked
  engine::Handle<engine::SpriteRenderer> _renderer;
  engine::Handle<engine::BoxCollider2D> _frameCollider;
  engine::Vec2Int _gridSize;
  bool _isUnlocked = false;
  bool _isAnimDisplayed = false;
  float _animTime = 0;
};
