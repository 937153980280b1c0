/*
 * Answers each freeze event, while enabled, by matching the overlays to its flag and spawning
 * bursts, whether the freeze begins or ends.
 */
#include "presentation/fx_freeze.h"

#include "foundation/event_dispatcher.h"
#include "presentation/fx_manager.h"

void FXFreeze::OnEnable() { Zarn::EventDispatcher::global.AddListener<FreezeMonsterEvent>(this, &FXFreeze::OnFreeze); }

void FXFreeze::OnDisable() {
  Zarn::EventDispatcher::global.RemoveListener<FreezeMonsterEvent>(this, &FXFreeze::OnFreeze);
}

void FXFreeze::OnFreeze(FreezeMonsterEvent e) {
  _shown = e.isFrozen;
  for (const auto& o : overlays) {
    if (engine::GameObject* overlay = o.get()) overlay->SetActive(e.isFrozen);
  }
  FxManager* fx = FxManager::Get();
  // The overlays are already switched, so a missing manager costs only the bursts.
  if (fx == nullptr) return;
  bool any = false;
  for (const auto& s : burstSpots) {
    const engine::GameObject* spot = s.get();
    if (spot == nullptr || !spot->activeInHierarchy()) continue;
    fx->Spawn(FxID::Freeze, spot->transform().position());
    any = true;
  }
  // This object also stands in when the listed spots are all gone or inactive.
  if (!any) fx->Spawn(FxID::Freeze, transform().position());
}
