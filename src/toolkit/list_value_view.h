#pragma once
// A value picker row: a label between a left and a right arrow. Clicking an arrow, or a left or
// right move while the row has the focus, asks for the previous or next value (the controller
// decides); up and down moves go on to the neighbouring rows. The arrows are not part of keyboard
// navigation; clicking one gives the row the focus.
#include <string_view>

#include "engine/math.h"
#include "engine/object.h"
#include "engine/signal.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "toolkit/zarn_selectable.h"

class ListValueView : public Zarn::ZarnSelectable {
 public:
  static constexpr engine::Color ARROW_ENABLED{1, 1, 1, 1};
  static constexpr engine::Color ARROW_DISABLED{0.5f, 0.5f, 0.5f, 1};

  // The values wrap round at the ends.
  bool loop = true;
  // The label shows a text key, translated (and following language changes).
  bool localize = false;
  engine::Handle<engine::UIText> label;
  engine::Handle<engine::Button> previousArrow;
  engine::Handle<engine::Button> nextArrow;

  engine::Signal<> onPrevious;
  engine::Signal<> onNext;

  // A text, or a text key when `localize` is set.
  void SetLabel(std::string_view textOrKey);
  // Greys the arrows that lead nowhere (rows that do not loop).
  void SetArrowsEnabled(bool previousEnabled, bool nextEnabled);

  void OnMove(const engine::AxisEventData& eventData) override;

 protected:
  void Start() override;

 private:
  void ArrowClicked(bool next);
};
