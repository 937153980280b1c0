/*
 * Flies a looted item's picture to a target and hands the item over on arrival. Spawn builds the
 * object with its three animations, and PlayAnim sets them up and starts them together. The end of
 * the move calls Arrived, which spawns the loot effect, sends the event and destroys the object.
 */
#include "presentation/item_loot_feedback.h"

#include "engine/ui/image.h"
#include "foundation/event_dispatcher.h"
#include "foundation/game_events.h"
#include "presentation/fx_manager.h"

ItemLootFeedback& ItemLootFeedback::Spawn(engine::GameObject& parent, engine::Vec3 position, float size,
                                          engine::GameObject* moveTarget, ItemID item, engine::SpritePtr pictogram) {
  engine::GameObject& o = parent.CreateChild("Item Loot");
  engine::Transform& t = o.transform();
  t.SetIsRect(true);
  t.SetAnchors({0, 0}, {0, 0});
  t.SetSizeDelta({size, size});
  t.SetPosition(position);
  auto& image = o.AddComponent<engine::UIImage>();
  image.SetRaycastTarget(false);
  image.SetPreserveAspect(true);
  auto& feedback = o.AddComponent<ItemLootFeedback>();
  // The handles must be set before PlayAnim, which skips an animation whose handle is empty;
  // without the move, Arrived would not be called.
  feedback._move = &o.AddComponent<AnimMoveToXY>();
  feedback._scale = &o.AddComponent<AnimScale>();
  feedback._alpha = &o.AddComponent<AnimAlpha>();
  feedback.PlayAnim(moveTarget, item, std::move(pictogram));
  return feedback;
}

void ItemLootFeedback::PlayAnim(engine::GameObject* moveTarget, ItemID item, engine::SpritePtr pictogram) {
  _item = item;
  _arrived = false;
  if (auto* image = GetComponent<engine::UIImage>()) image->SetSprite(std::move(pictogram));
  if (AnimMoveToXY* move = _move.get()) {
    move->target = moveTarget;
    move->targetPosition = transform().position();
    // The duration is copied into the animations here, so changing it on the object Spawn returns
    // comes too late for that flight.
    move->duration = duration;
    move->animCurve = AnimCurve::Named(AnimCurve::Ease::EaseIn);
    // An arc up and over, a fifth of the picture's height at its top.
    move->ySinOffsetFactor = 120;
    // Only the move reports its end; scale and alpha share its duration and need no callback.
    move->onFinished = [this](AnimBase&) { Arrived(); };
    move->Play();
  }
  if (AnimScale* scale = _scale.get()) {
    scale->amplitude = 0.6f;
    scale->duration = duration;
    scale->animCurve = AnimCurve::Named(AnimCurve::Ease::Bounce);
    scale->Play();
  }
  if (AnimAlpha* alpha = _alpha.get()) {
    alpha->duration = duration;
    // Opaque for the first three quarters, then down to half: with 0.4 s the fade starts at 0.3 s.
    alpha->animCurve = AnimCurve::FromKeys({{0, 1, 0, 0}, {0.75f, 1, 0, 0}, {1, 0.5f, 0, 0}}, false);
    alpha->Play();
  }
}

void ItemLootFeedback::Arrived() {
  // A second call would give the item twice.
  if (_arrived) return;
  _arrived = true;
  // Spawned under the manager's object, so it outlives this one. Without a manager only the effect
  // is skipped; the item is still given.
  if (FxManager* fx = FxManager::Get()) fx->Spawn(FxID::Loot, transform().position());
  Zarn::EventDispatcher::global.Send(GiveItemEvent(_item));
  engine::Destroy(&gameObject());
}
