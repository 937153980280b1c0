/*
 * Assigns the shared flag and detects changes between polled frames. A frame's values are appended
 * in call order to one list, then compared position by position with the previous frame's list, so
 * callers must add them in the same order every frame.
 */
#include "foundation/property.h"

#include <bit>
#include <utility>

void BoolProperty::SetValue(bool value) {
  _value = value;
  onChange.NotifyListeners(value);
}

namespace Zarn {

void CheckDirty::BeginFrame() {
  // Swapping rather than copying lets the older list's storage be reused.
  std::swap(lastFrameState, currentFrameState);
  currentFrameState.clear();
}

void CheckDirty::AddFloat(float value) {
  Variant v;
  v.type = Variant::Type::Float;
  v.valueFloat = value;
  currentFrameState.push_back(v);
}

void CheckDirty::AddInt(int value) {
  Variant v;
  v.type = Variant::Type::Int;
  v.valueInt = value;
  currentFrameState.push_back(v);
}

void CheckDirty::AddBool(bool value) {
  Variant v;
  v.type = Variant::Type::Bool;
  v.valueBool = value;
  currentFrameState.push_back(v);
}

bool CheckDirty::EndFrame() {
  if (firstFrame) {
    firstFrame = false;
    return false;
  }
  if (lastFrameState.size() != currentFrameState.size()) return true;
  for (size_t i = 0; i < currentFrameState.size(); ++i) {
    const Variant& a = lastFrameState[i];
    const Variant& b = currentFrameState[i];
    // Fields a type does not use keep their defaults, so comparing them cannot report a change.
    if (a.type != b.type || a.valueBool != b.valueBool || a.valueInt != b.valueInt ||
        std::bit_cast<uint32_t>(a.valueFloat) != std::bit_cast<uint32_t>(b.valueFloat)) {
      return true;
    }
  }
  return false;
}

}  // namespace Zarn
