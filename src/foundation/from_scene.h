#pragma once
// Marks fields that the scene builder must set. Nothing is checked at run time; views call
// Check at creation so a future check has one place to live.

namespace Zarn {

struct FromScene {
  template <class T>
  static bool Check(const T&) {
    return true;
  }
};

}  // namespace Zarn
