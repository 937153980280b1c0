/*
 * Picks a random effect and spawns it with the sound of the same index. Direct calls and the
 * optional hit event both go through Play, which chooses afresh each time.
 */
#include "presentation/fx_hit.h"

#include "engine/game_object.h"
#include "engine/random.h"
#include "foundation/event_dispatcher.h"
#include "presentation/audio/audio_event_manager.h"
#include "presentation/fx_manager.h"

void FXHit::Awake() { Choose(); }

void FXHit::OnEnable() {
  if (listenToMonsterHit) Zarn::EventDispatcher::global.AddListener<MonsterHitEvent>(this, &FXHit::OnMonsterHit);
}

// Removal ignores the flag, so clearing `listenToMonsterHit` while enabled leaves no listener
// behind.
void FXHit::OnDisable() { Zarn::EventDispatcher::global.RemoveListener<MonsterHitEvent>(this, &FXHit::OnMonsterHit); }

void FXHit::OnMonsterHit(MonsterHitEvent) { Play(); }

void FXHit::Choose() {
  const int n = static_cast<int>(effects.size());
  _current = n > 0 ? engine::Random::Range(n) : -1;
}

void FXHit::Play() {
  Choose();
  if (_current < 0) return;
  if (FxManager* fx = FxManager::Get()) fx->Spawn(effects[static_cast<size_t>(_current)], transform().position());
  // The sound list may be shorter: with three effects and two sounds, index 2 plays none.
  if (static_cast<size_t>(_current) < audioEvents.size() && !audioEvents[static_cast<size_t>(_current)].empty()) {
    AudioEventManager::PlayEvent(audioEvents[static_cast<size_t>(_current)]);
  }
}
