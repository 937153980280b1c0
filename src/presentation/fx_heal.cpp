/*
 * Answers each heal event, while enabled, with an effect at this object and one play of `bump`.
 * The two are independent: lacking one does not stop the other.
 */
#include "presentation/fx_heal.h"

#include "engine/game_object.h"
#include "foundation/event_dispatcher.h"
#include "presentation/fx_manager.h"

void FXHeal::OnEnable() { Zarn::EventDispatcher::global.AddListener<PlayerHealEvent>(this, &FXHeal::OnPlayerHeal); }

void FXHeal::OnDisable() { Zarn::EventDispatcher::global.RemoveListener<PlayerHealEvent>(this, &FXHeal::OnPlayerHeal); }

void FXHeal::OnPlayerHeal(PlayerHealEvent) {
  if (FxManager* fx = FxManager::Get()) fx->Spawn(FxID::Heal, transform().position());
  if (AnimBase* b = bump.get()) b->Play();
}
