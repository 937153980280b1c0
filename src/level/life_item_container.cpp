/*
 * Draws life as hearts. SetMaxLife picks one of three layouts and gathers its slots without
 * filling them, so SetLife has to follow it.
 */
#include "level/life_item_container.h"

namespace Zarn {

void LifeItemContainer::SetMaxLife(int maxLife) {
  engine::GameObject* layouts[3] = {lifeLayout3Heart.get(), lifeLayout4Heart.get(), lifeLayout5Heart.get()};
  // 10 and more takes five hearts, 8 and 9 take four, anything lower takes three.
  const int chosen = maxLife >= 10 ? 2 : (maxLife >= 8 ? 1 : 0);
  _lifeItems.clear();
  for (int i = 0; i < 3; ++i) {
    if (layouts[i] == nullptr) continue;
    layouts[i]->SetActive(i == chosen);
  }
  if (engine::GameObject* layout = layouts[chosen]) {
    for (int c = 0; c < layout->childCount(); ++c) {
      if (auto* item = layout->child(c)->GetComponent<LifeItem>()) _lifeItems.emplace_back(item);
    }
  }
}

// A life of 5 over three slots gives full, full, half. Life beyond the last slot is not shown, and
// zero or less empties every slot.
void LifeItemContainer::SetLife(int life) {
  for (const auto& handle : _lifeItems) {
    LifeItem* item = handle.get();
    if (item == nullptr) continue;
    if (life >= 2) {
      item->Set(LifeItem::Content::HeartFull);
      life -= 2;
    } else if (life == 1) {
      item->Set(LifeItem::Content::HeartHalf);
      life = 0;
    } else {
      item->Set(LifeItem::Content::None);
    }
  }
}

}  // namespace Zarn
