#pragma once
// What a menu needs of the controls it links (a selection-change callback and the engine's
// selectable behind it), and ZarnSelectable, the plain selectable a menu can hold besides its
// buttons (sliders and the like derive from it).
#include <functional>

#include "engine/transform.h"
#include "engine/ui/selectable.h"

namespace Zarn {

using SelectionChangeHandler = std::function<void(bool isSelected, engine::Transform& tr)>;

class IZarnSelectable {
 public:
  virtual ~IZarnSelectable() = default;
  virtual void SetSelectionChangeHandler(SelectionChangeHandler handler) = 0;
  virtual engine::Selectable* GetSelectable() = 0;
};

class ZarnSelectable : public engine::Selectable, public IZarnSelectable {
 public:
  bool SelectOnHover = true;

  void SetSelectionChangeHandler(SelectionChangeHandler handler) override {
    _selectionChangedHandler = std::move(handler);
  }
  engine::Selectable* GetSelectable() override { return this; }

  void OnSelect(const engine::BaseEventData& eventData) override;
  void OnDeselect(const engine::BaseEventData& eventData) override;
  // Hovering selects, whether or not keyboard navigation is on.
  void OnPointerEnter(const engine::PointerEventData& eventData) override;

 private:
  SelectionChangeHandler _selectionChangedHandler;
};

}  // namespace Zarn
