#pragma once
// What a menu needs of the controls it links: a selection-change callback and the engine's
// selectable behind it.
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

}  // namespace Zarn
