#pragma once
// The player's hearts: a layout of 3, 4 or 5 heart slots for a maximum life of 6, 8 or 10 half
// hearts, filled two half hearts a slot.
#include <vector>

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/object.h"
#include "level/life_item.h"

namespace Zarn {

class LifeItemContainer : public engine::Component {
 public:
  engine::Handle<engine::GameObject> lifeLayout3Heart;
  engine::Handle<engine::GameObject> lifeLayout4Heart;
  engine::Handle<engine::GameObject> lifeLayout5Heart;

  // Activates the layout for 6, 8 or 10 (anything else: the nearest) and collects its slots.
  void SetMaxLife(int maxLife);
  void SetLife(int life);
  int lifeItemCount() const { return static_cast<int>(_lifeItems.size()); }
  LifeItem* lifeItem(int i) const { return _lifeItems[static_cast<size_t>(i)].get(); }

 private:
  // Slots of the active layout, in layout order.
  std::vector<engine::Handle<LifeItem>> _lifeItems;
};

}  // namespace Zarn
