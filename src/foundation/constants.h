#pragma once

struct Constants {
  // Items the player can carry.
  static constexpr int INVENTORY_CAPACITY = 5;
  // Whether this binary was built as a development build (reads the "config" resource).
  static bool IsDevelopmentBuild();
};
