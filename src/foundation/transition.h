#pragma once
// What the state machine needs of a screen transition.

namespace Zarn {

class ITransition {
 public:
  virtual ~ITransition() = default;
  // Starts covering the screen.
  virtual void Show() = 0;
  // The screen is covered, and has been long enough to switch scenes behind it.
  virtual bool FinishedShow() = 0;
  // Starts uncovering.
  virtual void Hide() = 0;
  virtual bool FinishedHide() = 0;
};

// Every step immediate: used before any state is current, and as a default.
class TransitionNone final : public ITransition {
 public:
  void Show() override {}
  bool FinishedShow() override { return true; }
  void Hide() override {}
  bool FinishedHide() override { return true; }
};

}  // namespace Zarn
