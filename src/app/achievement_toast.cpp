/*
 * Unlock signals fill a queue, and the per-frame update drains it one notice at a time. Announce
 * only appends; when nothing is showing, Update starts the next id through ShowNext, then sets the
 * panel's height from the real time elapsed until the notice has run its course. The queue and the
 * current notice outlive a disable, so a re-enabled component carries on where it stopped.
 */
#include "app/achievement_toast.h"

#include <algorithm>

#include "app/achievement_text.h"
#include "engine/time.h"
#include "persistence/achievements.h"
#include "presentation/audio/audio_event_manager.h"

void AchievementToast::OnEnable() {
  _connection = Achievements::onUnlocked().Connect([this](const std::string& id) { Announce(id); });
  if (!_showing) {
    if (engine::GameObject* p = panel.get()) p->SetActive(false);
  }
}

void AchievementToast::OnDisable() { Achievements::onUnlocked().Disconnect(_connection); }

void AchievementToast::Announce(const std::string& id) {
  // An id on screen or already waiting is dropped. Once its notice has ended, the same id can be
  // queued again.
  if (id == _current && _showing) return;
  if (std::find(_pending.begin(), _pending.end(), id) != _pending.end()) return;
  _pending.push_back(id);
}

void AchievementToast::ShowNext() {
  _current = _pending.front();
  _pending.pop_front();
  _showing = true;
  _elapsed = 0;
  if (LocalizedText* name = nameText.get()) name->SetKey(AchievementText::NameKey(_current));
  if (LocalizedText* description = descriptionText.get()) {
    description->SetKey(AchievementText::DescriptionKey(_current));
  }
  if (engine::GameObject* p = panel.get()) p->SetActive(true);
  Place(0);
  AudioEventManager::PlayEvent("LOOT_ITEM");
}

// `shown` 0: waiting above the picture, 1: in place.
void AchievementToast::Place(float shown) {
  engine::GameObject* p = panel.get();
  if (p == nullptr) return;
  engine::Vec2 position = p->transform().anchoredPosition();
  // With the default fields, 0 gives -24 + 260 = 236 and 1 gives -24.
  position.y = shownY + (1 - shown) * slideDistance;
  p->transform().SetAnchoredPosition(position);
}

void AchievementToast::Update() {
  if (!_showing) {
    if (!_pending.empty()) ShowNext();
    return;
  }
  _elapsed += engine::Time::unscaledDeltaTime();
  const float total = SLIDE_TIME + SHOW_TIME + SLIDE_TIME;
  // The run lasts 0.3 + 3.5 + 0.3 = 4.1 s. The next queued id starts on a later update, since this
  // one returns here.
  if (_elapsed >= total) {
    _showing = false;
    _current.clear();
    if (engine::GameObject* p = panel.get()) p->SetActive(false);
    return;
  }
  float shown = 1;
  if (_elapsed < SLIDE_TIME) {
    shown = _elapsed / SLIDE_TIME;
  } else if (_elapsed > SLIDE_TIME + SHOW_TIME) {
    shown = (total - _elapsed) / SLIDE_TIME;
  }
  // Ease out, so the notice settles rather than stops.
  shown = 1 - (1 - shown) * (1 - shown);
  // Halfway through a slide 0.5 has become 0.75, which puts the default panel at -24 + 0.25 * 260
  // = 41.
  Place(shown);
}
