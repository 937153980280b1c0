/*
 * Passes the player's life, gold and avatar on to the widgets bound to it, skipping those that are
 * unset. While enabled it also listens for PlayerLifeChangedEvent, so the hearts follow the fight
 * without a direct call.
 */
#include "level/player_life_view.h"

#include "foundation/event_dispatcher.h"

void PlayerLifeView::OnEnable() {
  View::OnEnable();
  Zarn::EventDispatcher::global.AddListener<PlayerLifeChangedEvent>(this, &PlayerLifeView::OnPlayerLifeChanged);
}

void PlayerLifeView::OnDisable() {
  // Mirrors OnEnable in reverse order; the dispatcher must not keep calling a disabled view.
  Zarn::EventDispatcher::global.RemoveListener<PlayerLifeChangedEvent>(this, &PlayerLifeView::OnPlayerLifeChanged);
  View::OnDisable();
}

void PlayerLifeView::SetMaxLife(int maxLife) {
  // This rebuilds the heart slots without filling them, so call SetLife afterwards.
  if (auto* bar = lifeBar.get()) bar->SetMaxLife(maxLife);
}

void PlayerLifeView::SetLife(int life) {
  if (auto* bar = lifeBar.get()) bar->SetLife(life);
}

void PlayerLifeView::SetGold(int gold) {
  if (auto* text = goldText.get()) text->SetNumber(gold);
}

void PlayerLifeView::SetAvatar(Gender gender) {
  // Every value other than Woman shows the boy.
  const bool girl = gender == Gender::Woman;
  if (auto* boy = boyAvatar.get()) boy->gameObject().SetActive(!girl);
  if (auto* g = girlAvatar.get()) g->gameObject().SetActive(girl);
}

void PlayerLifeView::ShowGoldInsteadOfLife(bool gold) {
  if (auto* chara = charaElements.get()) chara->SetActive(!gold);
  if (auto* golds = goldElements.get()) golds->SetActive(gold);
}

engine::Vec3 PlayerLifeView::AttackPosition() const {
  // Without a dummy, attacks aim at the view's own position.
  if (auto* dummy = attackDummy.get()) return dummy->transform().position();
  return transform().position();
}

void PlayerLifeView::OnPlayerLifeChanged(PlayerLifeChangedEvent e) { SetLife(e.life); }
