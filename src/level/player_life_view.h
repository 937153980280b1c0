#pragma once
// The player's box on the left of the level: the hero's avatar over his hearts, or the gold in a
// chest level (where mistakes cost gold, not life). It follows the life-changed event itself; the
// hits, heals and their effects are FXHitPlayer's and FXHeal's, on its objects.
#include "engine/game_object.h"
#include "engine/object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/game_events.h"
#include "foundation/garbage_free_text.h"
#include "foundation/gender.h"
#include "level/life_item_container.h"
#include "presentation/view.h"

class PlayerLifeView : public View {
 public:
  engine::Handle<Zarn::LifeItemContainer> lifeBar;
  // Where monsters aim their attacks.
  engine::Handle<engine::GameObject> attackDummy;
  engine::Handle<engine::UIImage> boyAvatar;
  engine::Handle<engine::UIImage> girlAvatar;
  engine::Handle<engine::GameObject> charaElements;
  engine::Handle<engine::GameObject> goldElements;
  // On the gold text's object: counts without allocating.
  engine::Handle<GarbageFreeText> goldText;

  void SetMaxLife(int maxLife);
  void SetLife(int life);
  void SetGold(int gold);
  void SetAvatar(Gender gender);
  // Chest levels: gold instead of the hero and his hearts.
  void ShowGoldInsteadOfLife(bool gold);
  engine::Vec3 AttackPosition() const;

  void OnPlayerLifeChanged(PlayerLifeChangedEvent e);

 protected:
  void OnEnable() override;
  void OnDisable() override;
};
