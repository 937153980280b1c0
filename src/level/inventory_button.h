#pragma once
// One place of the inventory pop-up: a frame with the item's icon. It is selected by keys and
// pad (the slots link left and right, wrapping round), by hovering it with the mouse, and a
// click or a tap on it uses its item. Confirming with a key is the pop-up's own (a submit here
// would use the item twice).
#include <functional>

#include "engine/object.h"
#include "engine/ui/event_interfaces.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"

class InventoryButton : public engine::Selectable, public engine::IPointerClickHandler {
 public:
  engine::Handle<engine::UIImage> icon;
  // Selected as the pointer enters it in mouse-and-keyboard mode.
  bool selectOnHover = true;
  std::function<void(InventoryButton&)> onClicked;

  // Shows `sprite` (none empties the place), white when usable, grey otherwise.
  void SetItem(engine::SpritePtr sprite, bool usable);
  bool HasItem() const { return _hasItem; }

  void OnPointerClick(const engine::PointerEventData& eventData) override;
  void OnPointerEnter(const engine::PointerEventData& eventData) override;

 private:
  bool _hasItem = false;
};
