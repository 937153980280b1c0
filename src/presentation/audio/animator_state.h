#pragma once
// What a sound needs to know of an animator: the name of the state it is in on a layer.
// TODO(animator): the engine's animator implements this once it lands; until then any component
// on the object can.
#include <string_view>

class IAnimatorState {
 public:
  virtual ~IAnimatorState() = default;
  virtual bool IsInState(int layer, std::string_view stateName) const = 0;
};
