/*
 * Show and Hide only record what is wanted; LateUpdate advances the fade, applies it to the cover
 * and counts the frames.
 */
#include "toolkit/fade_view.h"

#include "engine/time.h"

namespace Zarn {

void FadeView::Show() {
  // Cancels a Hide still counting down, which would otherwise clear the new cover.
  _mustHide = false;
  _crossFader.FadeToChannel2(fadeDuration);
  _numFramesShown = 0;
}

bool FadeView::FinishedShow() { return _crossFader.Channel1() <= 0 && _numFramesShown > 2; }

void FadeView::Hide() {
  _mustHide = true;
  _mustHideInFrames = 2;
}

bool FadeView::FinishedHide() { return _crossFader.mix() <= 0; }

void FadeView::LateUpdate() {
  // Real time: the fade must not follow the game's time scale.
  _crossFader.Update(engine::Time::unscaledDeltaTime());
  const float mix = _crossFader.mix();
  engine::GameObject* cover = canvas.get();
  if (mix != 0) {
    if (cover != nullptr) cover->SetActive(true);
    if (engine::Graphic* graphic = image.get()) {
      engine::Color color = graphic->color();
      color.a = mix;
      graphic->SetColor(color);
    }
  } else if (cover != nullptr) {
    cover->SetActive(false);
  }
  // Runs after the fader's update: the second late update after Hide starts the fade, and the
  // third is the first to advance it.
  if (_mustHide) {
    --_mustHideInFrames;
    if (_mustHideInFrames <= 0) {
      _mustHide = false;
      _crossFader.FadeToChannel1(fadeDuration);
    }
  }
  if (_crossFader.Channel1() <= 0) ++_numFramesShown;
}

}  // namespace Zarn
