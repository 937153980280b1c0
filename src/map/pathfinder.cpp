/*
 * Expands positions in order of cost so far plus Manhattan distance to the target, recording each
 * one's cheapest known predecessor, then walks those records back from the target to form the
 * path.
 */
#include "map/pathfinder.h"

#include <algorithm>
#include <cstdlib>

namespace Pathfind {

int Pathfinder::Heuristic(Position current, Position end) {
  return std::abs(end.x - current.x) + std::abs(end.y - current.y);
}

int Pathfinder::FindPath(IPathfindDelegate& pathfindDelegate, Position start, Position end,
                         std::vector<Position>& result) {
  result.clear();
  _frontier.Clear();
  _nodes.Clear();

  _frontier.Push(start, 0);
  _nodes[start] = {Position::none, 0};
  bool found = false;
  while (_frontier.Count() > 0) {
    const Position current = _frontier.Pop();
    if (current == end) {
      found = true;
      break;
    }
    _neighborsBuffer.clear();
    pathfindDelegate.GetNeighbors(current, _neighborsBuffer);
    // Read from the table, not the queue, so a stale entry is expanded with the cheapest cost
    // found since it was pushed.
    const int currentCost = _nodes[current].totalCost;
    for (const Position next : _neighborsBuffer) {
      const int newCost = currentCost + pathfindDelegate.GetCost(next);
      const NodeData* known = _nodes.Find(next);
      if (known == nullptr || newCost < known->totalCost) {
        // This may grow the table and move its records, so `known` must not be used afterwards.
        _nodes[next] = {current, newCost};
        _frontier.Push(next, newCost + Heuristic(next, end));
      }
    }
  }
  if (!found) return 0;

  const int cost = _nodes[end].totalCost;
  if (cost > 0) {
    // Only the start has `none` as predecessor, which ends the walk; the positions come out target
    // first, hence the reverse.
    for (Position p = end; !(p == Position::none); p = _nodes[p].previousPosition) result.push_back(p);
    std::reverse(result.begin(), result.end());
  }
  return cost;
}

}  // namespace Pathfind
