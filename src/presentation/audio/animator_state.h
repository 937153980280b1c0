#pragma once
// What a sound needs to know of an animator: the name of the state it is in on a layer. The
// engine's animator is read directly; a component that animates by other means answers this.
#include <string_view>

class IAnimatorState {
 public:
  virtual ~IAnimatorState() = default;
  virtual bool IsInState(int layer, std::string_view stateName) const = 0;
};
