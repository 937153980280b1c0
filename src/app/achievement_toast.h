#pragma once
// A short notice over every screen when an achievement is unlocked for the first time: its name
// and what earned it, in the player's language. Unlocks that come together are shown one after
// the other. It never takes the selection or a pointer press, so play goes on beneath it, and it
// runs on real time, so it also leaves while the game is paused.
#include <deque>
#include <string>

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/object.h"
#include "presentation/localized_text.h"

class AchievementToast : public engine::Component {
 public:
  static constexpr float SLIDE_TIME = 0.3f;
  static constexpr float SHOW_TIME = 3.5f;

  // The notice itself, hidden between unlocks; it slides down from above the picture.
  engine::Handle<engine::GameObject> panel;
  engine::Handle<LocalizedText> nameText;
  engine::Handle<LocalizedText> descriptionText;
  // The panel's anchored y when shown, and how far above it waits.
  float shownY = -24;
  float slideDistance = 260;

  // Queues `id` (the achievements announce their first unlocks here).
  void Announce(const std::string& id);
  bool isShowing() const { return _showing; }
  const std::string& showingId() const { return _current; }
  int pendingCount() const { return static_cast<int>(_pending.size()); }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void ShowNext();
  void Place(float shown);

  std::deque<std::string> _pending;
  std::string _current;
  bool _showing = false;
  float _elapsed = 0;
  int _connection = 0;
};
