/*
 * Translates a hit's feedback into an effect and a sound, then spawns, plays and flashes in that
 * order. It listens only while enabled.
 */
#include "presentation/fx_hit_player.h"

#include "engine/game_object.h"
#include "foundation/event_dispatcher.h"
#include "presentation/audio/audio_event_manager.h"
#include "presentation/fx_manager.h"

void FXHitPlayer::OnEnable() {
  Zarn::EventDispatcher::global.AddListener<PlayerHitEvent>(this, &FXHitPlayer::OnPlayerHit);
}

void FXHitPlayer::OnDisable() {
  Zarn::EventDispatcher::global.RemoveListener<PlayerHitEvent>(this, &FXHitPlayer::OnPlayerHit);
}

void FXHitPlayer::OnPlayerHit(PlayerHitEvent e) {
  // The normal hit is the starting choice, so feedback that is neither Miss nor Critical keeps it.
  FxID id = FxID::HitNormal;
  const char* sound = "PLAYER_HIT";
  if (e.feedback == PlayerHitEvent::Feedback::Miss) {
    id = FxID::HitMiss;
    sound = "MISS";
  } else if (e.feedback == PlayerHitEvent::Feedback::Critical) {
    id = FxID::HitCritical;
    sound = "CRITICAL";
  }
  // A little towards the camera: drawn over the portrait it lands on.
  if (FxManager* fx = FxManager::Get()) fx->Spawn(id, transform().position() + engine::Vec3{0, 0, -0.1f});
  // The sound does not depend on the effect manager, so it is requested even when nothing was
  // spawned.
  AudioEventManager::PlayEvent(sound);
  if (e.feedback != PlayerHitEvent::Feedback::Miss) {
    if (AnimBase* f = flash.get()) f->Play();
  }
}
