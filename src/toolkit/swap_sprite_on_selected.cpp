#include "toolkit/swap_sprite_on_selected.h"

#include "engine/game_object.h"
#include "toolkit/selection_notifier.h"

namespace Zarn {

void SwapSpriteOnSelected::Awake() {
  SelectionNotifier* notifier = GetComponent<SelectionNotifier>();
  if (notifier == nullptr) return;
  _notifier = notifier;
  _selectedConnection = notifier->onSelected.Connect([this](engine::GameObject&) {
    engine::UIImage* target = image.get();
    if (target == nullptr) return;
    spriteDeselected = target->sprite();
    target->SetSprite(spriteSelected);
  });
  _deselectedConnection = notifier->onDeselected.Connect([this](engine::GameObject&) {
    if (engine::UIImage* target = image.get()) target->SetSprite(spriteDeselected);
  });
}

void SwapSpriteOnSelected::OnDestroy() {
  // The notifier may outlive this component: it must not call into a freed object.
  if (SelectionNotifier* notifier = _notifier.get()) {
    notifier->onSelected.Disconnect(_selectedConnection);
    notifier->onDeselected.Disconnect(_deselectedConnection);
  }
}

}  // namespace Zarn
