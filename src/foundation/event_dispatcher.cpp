#include "foundation/event_dispatcher.h"

namespace Zarn {

// Constant-initialised, so it exists before any other static initialiser could use it.
constinit EventDispatcher EventDispatcher::global;

namespace detail {
int NextEventTypeIndex() {
  static int next = 0;
  return next++;
}
}  // namespace detail

}  // namespace Zarn
