#pragma once
// The game's screen transition: a full-screen image faded in and out on real time. The cover
// counts as finished only after three late updates fully covered, and after Hide it stays two
// more frames before it clears, so the newly entered state can lay out before it is seen.
#include "engine/game_object.h"
#include "engine/ui/graphic.h"
#include "foundation/cross_fader.h"
#include "foundation/transition.h"
#include "presentation/view.h"

namespace Zarn {

class FadeView : public View, public ITransition {
 public:
  // Shown while any cover remains. Not the fade view's own object, which must stay active.
  engine::GameObject* canvas = nullptr;
  engine::Graphic* image = nullptr;  // only its alpha changes
  float fadeDuration = 0.5f;

  void Show() override;
  bool FinishedShow() override;
  void Hide() override;
  bool FinishedHide() override;

  const CrossFader& crossFader() const { return _crossFader; }

 protected:
  void LateUpdate() override;

 private:
  CrossFader _crossFader;
  bool _mustHide = false;
  int _mustHideInFrames = 0;
  int _numFramesShown = 0;
};

}  // namespace Zarn
