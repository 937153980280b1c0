/*
 * Runs the end of a level as a timeline. Play resets the flags and picks the phase, then Update
 * adds up real time and fires each step when its moment comes. The flags _revealStarted,
 * _goldShown and allowContinue keep Update from repeating a step, and missing objects are skipped.
 */
#include "level/anim_win_events.h"

#include "engine/localization.h"
#include "engine/time.h"
#include "presentation/audio/audio_event_manager.h"

namespace {
void SetActive(const engine::Handle<engine::GameObject>& o, bool active) {
  if (engine::GameObject* object = o.get()) object->SetActive(active);
}
}  // namespace

std::string_view AnimWinEvents::state() const {
  switch (_phase) {
    case Phase::Win:
      return "Win";
    case Phase::Loose:
      return "Loose";
    case Phase::Wait:
      break;
  }
  return "Wait";
}

void AnimWinEvents::Play(std::string_view state, int rewardGold) {
  _time = 0;
  _revealStarted = false;
  _goldShown = false;
  _rewardGold = rewardGold;
  allowContinue = false;
  SetActive(winPanel, false);
  SetActive(continuePrompt, false);
  // Hiding it matters beyond looks: Update takes a visible message as the sign that the defeat was
  // already shown.
  if (MessageLooseView* loose = looseMessage.get()) loose->SetVisible(false);
  if (state == "Win") {
    _phase = Phase::Win;
    EventResetPicrossAnimation();
    AudioEventManager::PlayEvent("WIN");
  } else if (state == "Loose") {
    _phase = Phase::Loose;
    AudioEventManager::PlayEvent("LOSE");
  } else {
    // Any name other than the two above ends up here, and Update then does nothing.
    _phase = Phase::Wait;
  }
}

void AnimWinEvents::EventResetPicrossAnimation() {
  allowContinue = false;
  // Stops a reveal still running from an earlier Play before the new one begins.
  if (AnimGridReveal* r = reveal.get()) r->Stop();
}

void AnimWinEvents::EventScaleGrid(float duration) {
  AnimGridReveal* r = reveal.get();
  if (r == nullptr) return;
  // The reveal's targets are copied over at each start, so setting them on this view is enough.
  r->gridView = gridView;
  r->centre = revealCentre;
  r->duration = duration;
  r->Play();
}

void AnimWinEvents::EventHideHighlightLines() {
  if (SpriteGridView* grid = gridView.get()) {
    grid->HideHighlightLines();
    grid->SetLinesColor(winAnimGridLineColor);
  }
}

void AnimWinEvents::EventShowGainedGold() {
  // Set here and not in Update, so calling this step directly also keeps Update from showing the
  // gold again.
  _goldShown = true;
  SetActive(winPanel, true);
  if (AnimBase* pop = winPanelAnim.get()) pop->Play();
  if (engine::UIText* title = winTitle.get()) {
    title->SetText(engine::Localization::Translate(isChest ? "LEVEL_WIN_CHEST" : "LEVEL_WIN"));
  }
  if (GainGoldView* gold = gainGold.get()) {
    // A reward of 0 still shows the counter; a negative one hides it.
    gold->gameObject().SetActive(_rewardGold >= 0);
    if (_rewardGold >= 0) gold->Play(_rewardGold);
  }
}

void AnimWinEvents::EventAllowContinue() {
  allowContinue = true;
  SetActive(continuePrompt, true);
}

void AnimWinEvents::EventKillMonsterAudio() {
  // Without a chest this step is silent. The reward passed on decides how many coins fly out.
  if (!isChest) return;
  if (ChestBoxView* chest = chestView.get()) chest->Open(_rewardGold);
  AudioEventManager::PlayEvent("CHEST_OPEN");
}

void AnimWinEvents::Update() {
  if (_phase == Phase::Wait) return;
  // Unscaled: the end plays whatever the time scale (a pause menu cannot be opened meanwhile).
  _time += engine::Time::unscaledDeltaTime();
  if (_phase == Phase::Loose) {
    MessageLooseView* loose = looseMessage.get();
    if (_time >= LOOSE_DELAY && loose != nullptr && !loose->IsVisible()) {
      loose->SetVisible(true);
      if (AnimBase* pop = looseAnim.get()) pop->Play();
    }
    return;
  }
  // With winAnimDelay at 1, the reveal starts at 1 s, the gold shows at 1.9 s and continuing is
  // allowed from 2.3 s, or later if the count is still running.
  if (_time < winAnimDelay) return;
  if (!_revealStarted) {
    _revealStarted = true;
    EventHideHighlightLines();
    EventKillMonsterAudio();
    EventScaleGrid(REVEAL_DURATION);
  }
  if (!_goldShown && _time >= winAnimDelay + REVEAL_DURATION) EventShowGainedGold();
  GainGoldView* gold = gainGold.get();
  // A missing counter reads as finished, otherwise the player could never continue.
  const bool counting = gold != nullptr && gold->IsCounting();
  if (_goldShown && !allowContinue && !counting && _time >= winAnimDelay + REVEAL_DURATION + 0.4f) EventAllowContinue();
}
