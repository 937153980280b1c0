#pragma once
// Drawing order on the map: the ground, then flat markers, then everything that stands (from the
// back of the map to the front, so the hero passes behind a tree he walks above and in front of
// one he walks below), then the boards and bubbles above the waypoints.
#include <cmath>

class MapDepth {
 public:
  static constexpr int GROUND = -30000;
  static constexpr int FLAT = -20000;
  static constexpr int BOARDS = 20000;
  static int Standing(float worldY) { return 10000 - static_cast<int>(std::lround(worldY * 100)); }
};
