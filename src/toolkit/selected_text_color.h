#pragma once
// Colours the first text below it while its object is selected, and restores the text's own
// colour when deselected.
#include "engine/component.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/ui/event_interfaces.h"
#include "engine/ui/text.h"

namespace Zarn {

class SelectedTextColor : public engine::Component, public engine::ISelectHandler, public engine::IDeselectHandler {
 public:
  engine::Color selectedColor{1, 1, 1, 1};
  engine::Color notSelectedColor{1, 1, 1, 1};  // taken from the text at creation
  engine::Handle<engine::UIText> text;

  void OnSelect(const engine::BaseEventData&) override;
  void OnDeselect(const engine::BaseEventData&) override;

 protected:
  void Awake() override;
};

}  // namespace Zarn
