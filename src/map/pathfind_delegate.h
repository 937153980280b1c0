#pragma once
// What the pathfinder asks of the space it searches.
#include <vector>

#include "map/pathfind_position.h"

namespace Pathfind {

class IPathfindDelegate {
 public:
  virtual ~IPathfindDelegate() = default;
  // The cost of stepping onto `position`.
  virtual int GetCost(Position position) = 0;
  // Appends the neighbours of `position` to `neighbors`.
  virtual void GetNeighbors(Position position, std::vector<Position>& neighbors) = 0;
};

}  // namespace Pathfind
