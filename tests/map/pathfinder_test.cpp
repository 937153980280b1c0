#include "map/pathfinder.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace {

using Pathfind::Pathfinder;
using Pathfind::Position;

// A graph of nodes (i, 0) with unit costs and neighbours in the order given.
class ListGraph : public Pathfind::IPathfindDelegate {
 public:
  explicit ListGraph(std::map<int, std::vector<int>> edges) : _edges(std::move(edges)) {}
  int GetCost(Position) override { return 1; }
  void GetNeighbors(Position p, std::vector<Position>& out) override {
    for (int n : _edges[p.x]) out.emplace_back(n, 0);
  }

 private:
  std::map<int, std::vector<int>> _edges;
};

std::vector<int> Xs(const std::vector<Position>& path) {
  std::vector<int> xs;
  for (Position p : path) xs.push_back(p.x);
  return xs;
}

TEST(PathfinderTest, FindsThePathWithBothEndsAndItsCost) {
  ListGraph line({{0, {1}}, {1, {0, 2}}, {2, {1, 3}}, {3, {2}}});
  Pathfinder finder;
  std::vector<Position> path;
  EXPECT_EQ(finder.FindPath(line, {0, 0}, {3, 0}, path), 3);
  EXPECT_EQ(Xs(path), (std::vector<int>{0, 1, 2, 3}));
  EXPECT_EQ(finder.FindPath(line, {3, 0}, {1, 0}, path), 2);
  EXPECT_EQ(Xs(path), (std::vector<int>{3, 2, 1}));
}

TEST(PathfinderTest, NoPathOrSameEndsGiveZeroAndAnEmptyResult) {
  ListGraph islands({{0, {1}}, {1, {0}}, {2, {3}}, {3, {2}}});
  Pathfinder finder;
  std::vector<Position> path{{9, 9}};
  EXPECT_EQ(finder.FindPath(islands, {0, 0}, {3, 0}, path), 0);
  EXPECT_TRUE(path.empty());
  path = {{9, 9}};
  EXPECT_EQ(finder.FindPath(islands, {1, 0}, {1, 0}, path), 0);
  EXPECT_TRUE(path.empty());
}

TEST(PathfinderTest, EqualCostsTakeTheSameRouteEveryTime) {
  // Two routes of cost 2 from 0 to 3: through 1 or through 2 (a diamond).
  ListGraph diamond({{0, {1, 2}}, {1, {0, 3}}, {2, {0, 3}}, {3, {1, 2}}});
  Pathfinder finder;
  std::vector<Position> first, again;
  EXPECT_EQ(finder.FindPath(diamond, {0, 0}, {3, 0}, first), 2);
  ASSERT_EQ(first.size(), 3u);
  EXPECT_TRUE(first[1].x == 1 || first[1].x == 2);
  // Through 2, whose index is nearer the target: its priority (1 + 1) beats 1's (1 + 2).
  EXPECT_EQ(first[1].x, 2);
  EXPECT_EQ(finder.FindPath(diamond, {0, 0}, {3, 0}, again), 2);
  EXPECT_EQ(Xs(again), Xs(first));
}

TEST(PathfinderTest, TheIndexHeuristicCanPreferALongerRoute) {
  // 0-10-1 costs 2, but 10 lies far from 1 by index: the search settles for 0-2-3-1.
  ListGraph graph({{0, {10, 2}}, {10, {0, 1}}, {2, {0, 3}}, {3, {2, 1}}, {1, {10, 3}}});
  Pathfinder finder;
  std::vector<Position> path;
  EXPECT_EQ(finder.FindPath(graph, {0, 0}, {1, 0}, path), 3);
  EXPECT_EQ(Xs(path), (std::vector<int>{0, 2, 3, 1}));
}

TEST(PriorityQueueTest, PopsByPriorityAndNeverSwapsEqualOnes) {
  Pathfind::PriorityQueue<char> queue;
  queue.Push('a', 1);
  queue.Push('b', 1);
  queue.Push('c', 1);
  queue.Push('z', 0);
  std::string order;
  while (queue.Count() > 0) order += queue.Pop();
  // After 'z', the last item moves to the root and stays there against its equal children.
  EXPECT_EQ(order, "zbca");
  queue.Push('x', 3);
  queue.Clear();
  EXPECT_EQ(queue.Count(), 0);
}

TEST(NodeTableTest, FindsWhatWasStoredAcrossGrowthAndForgetsOnClear) {
  Pathfind::NodeTable<int> table;
  for (int i = 0; i < 500; ++i) table[{i, -i}] = i * 3;
  EXPECT_EQ(table.Count(), 500);
  for (int i = 0; i < 500; ++i) {
    const int* found = table.Find({i, -i});
    ASSERT_NE(found, nullptr) << i;
    EXPECT_EQ(*found, i * 3);
  }
  EXPECT_EQ(table.Find({1, 1}), nullptr);
  table.Clear();
  EXPECT_EQ(table.Find({7, -7}), nullptr);
  EXPECT_EQ((table[{7, -7}]), 0);
}

}  // namespace
