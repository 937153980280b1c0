/*
 * Turns the GRIDBOUND_DEV_BUILD compile-time define into a value callers can test.
 */
#include "foundation/constants.h"

bool Constants::IsDevelopmentBuild() {
#ifdef GRIDBOUND_DEV_BUILD
  return true;
#else
  return false;
#endif
}
