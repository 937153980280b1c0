#pragma once
// One reusable A* search. The buffers and the node table are kept between searches and cleared
// at the start of each, so a warm search allocates nothing.
//
// There is no closed set: a position reached again more cheaply is pushed again and expanded
// again, and stale queue entries stay in the queue. With the map's unit costs and its
// index-distance heuristic the search favours waypoints whose indices approach the target's, so
// it does not always return the shortest path.
#include <vector>

#include "map/pathfind_delegate.h"
#include "map/pathfind_node_table.h"
#include "map/pathfind_position.h"
#include "map/pathfind_priority_queue.h"

namespace Pathfind {

class Pathfinder {
 public:
  struct NodeData {
    Position previousPosition;
    int totalCost = 0;
  };

  // Fills `result` with the path from `start` to `end`, both included, and returns its cost; 0
  // with an empty `result` when `end` cannot be reached or equals `start`.
  int FindPath(IPathfindDelegate& pathfindDelegate, Position start, Position end, std::vector<Position>& result);

  static int Heuristic(Position current, Position end);

 private:
  std::vector<Position> _neighborsBuffer;
  PriorityQueue<Position> _frontier;
  NodeTable<NodeData> _nodes;
};

}  // namespace Pathfind
