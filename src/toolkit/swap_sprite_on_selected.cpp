/*
 * Subscribes once, in Awake, to the notifier on the same object; if there is none, the sprite
 * never changes.
 */
#include "toolkit/swap_sprite_on_selected.h"

#include "engine/game_object.h"
#include "toolkit/selection_notifier.h"

namespace Zarn {

void SwapSpriteOnSelected::Awake() {
  SelectionNotifier* notifier = GetComponent<SelectionNotifier>();
  if (notifier == nullptr) return;
  notifier->onSelected.Connect([this](engine::GameObject&) {
    engine::UIImage* target = image.get();
    if (target == nullptr) return;
    // Read at each selection, so a sprite assigned while deselected is the one that comes back.
    spriteDeselected = target->sprite();
    target->SetSprite(spriteSelected);
  });
  notifier->onDeselected.Connect([this](engine::GameObject&) {
    if (engine::UIImage* target = image.get()) target->SetSprite(spriteDeselected);
  });
}

}  // namespace Zarn
