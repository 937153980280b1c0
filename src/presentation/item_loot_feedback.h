#pragma once
// A looted item's pictogram flying from its clue strip to the inventory: it moves, swells and
// fades together over `duration`, then sends GiveItemEvent with the item (the level puts it in
// the inventory then) and removes itself.
#include "engine/game_object.h"
#include "engine/object.h"
#include "engine/render/sprite.h"
#include "foundation/item_id.h"
#include "presentation/anim_alpha.h"
#include "presentation/anim_move_to_xy.h"
#include "presentation/anim_scale.h"

class ItemLootFeedback : public engine::Component {
 public:
  float duration = 0.4f;

  // Builds a flight on a new object under `parent` at `position` (picture pixels), `size` canvas
  // units square, and starts it.
  static ItemLootFeedback& Spawn(engine::GameObject& parent, engine::Vec3 position, float size,
                                 engine::GameObject* moveTarget, ItemID item, engine::SpritePtr pictogram);

  void PlayAnim(engine::GameObject* moveTarget, ItemID item, engine::SpritePtr pictogram);
  ItemID item() const { return _item; }

 private:
  void Arrived();

  ItemID _item = ItemID::None;
  engine::Handle<AnimMoveToXY> _move;
  engine::Handle<AnimScale> _scale;
  engine::Handle<AnimAlpha> _alpha;
  bool _arrived = false;
};
