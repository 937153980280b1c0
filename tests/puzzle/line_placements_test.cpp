/*
 * Checks the line solver against brute force: for thousands of random short lines it goes through
 * every bit pattern, keeps those that agree with the clue and the marks, and compares the result
 * with what Compute and its getters report. A line is a bit mask with cell i in bit i, and
 * GroupsOf turns such a mask into a clue. Two fixed cases cover the full 32-bit width and input
 * that must be refused.
 */
#include "puzzle/line_placements.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace {

std::vector<int> GroupsOf(uint32_t line, int length, std::vector<int>* starts = nullptr) {
  std::vector<int> sizes;
  for (int i = 0; i < length; ++i) {
    const bool on = (line >> i) & 1u;
    const bool previous = i > 0 && ((line >> (i - 1)) & 1u);
    if (on && !previous) {
      sizes.push_back(0);
      if (starts) starts->push_back(i);
    }
    if (on) ++sizes.back();
  }
  return sizes;
}

// Checks every line of up to 12 cells against the summary: which lines agree with the clue and
// the known cells, which cells they fill or leave empty, and where each group can start.
TEST(LinePlacementsTest, SummaryMatchesEveryLineThatFits) {
  std::mt19937 rng(7);
  auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  LinePlacements placements;
  int feasible = 0;
  int infeasible = 0;
  for (int round = 0; round < 3000; ++round) {
    const int length = pick(0, 12);
    const uint32_t all = (1u << length) - 1u;
    const uint32_t solution = static_cast<uint32_t>(rng()) & all;
    std::vector<int> clue = GroupsOf(solution, length);
    // Growing one group can make the clue too long for the line, which supplies cases with no
    // solution.
    if (pick(0, 9) == 0 && !clue.empty()) clue[static_cast<size_t>(pick(0, static_cast<int>(clue.size()) - 1))] += 1;
    const uint32_t known = static_cast<uint32_t>(rng()) & static_cast<uint32_t>(rng()) & all;
    uint32_t filled = solution & known;
    uint32_t empty = ~solution & known & all;
    if (pick(0, 4) == 0) filled ^= (1u << pick(0, 31)) & all;  // a wrong mark now and then

    uint32_t canFill = 0, canEmpty = 0;
    std::vector<int> first(clue.size(), 99), last(clue.size(), -1);
    bool any = false;
    // all is at most 4095, so the counter cannot wrap; at length 0 the loop runs once, for the
    // empty line.
    for (uint32_t line = 0; line <= all; ++line) {
      if ((line & empty) || (~line & filled & all)) continue;
      std::vector<int> starts;
      if (GroupsOf(line, length, &starts) != clue) continue;
      any = true;
      canFill |= line;
      canEmpty |= ~line & all;
      for (size_t j = 0; j < starts.size(); ++j) {
        first[j] = std::min(first[j], starts[j]);
        last[j] = std::max(last[j], starts[j]);
      }
    }
    ASSERT_EQ(placements.Compute(clue.data(), static_cast<int>(clue.size()), length, filled, empty), any)
        << "round " << round;
    if (!any) {
      ++infeasible;
      continue;
    }
    ++feasible;
    ASSERT_EQ(placements.CanBeFilledBits(), canFill) << "round " << round;
    ASSERT_EQ(placements.CanBeEmptyBits(), canEmpty) << "round " << round;
    ASSERT_EQ(placements.ForcedFilledBits(), all & ~canEmpty);
    ASSERT_EQ(placements.ForcedEmptyBits(), all & ~canFill);
    for (size_t j = 0; j < clue.size(); ++j) {
      ASSERT_EQ(placements.FirstStart(static_cast<int>(j)), first[j]) << "round " << round << " group " << j;
      ASSERT_EQ(placements.LastStart(static_cast<int>(j)), last[j]) << "round " << round << " group " << j;
    }
  }
  EXPECT_GT(feasible, 1000);
  EXPECT_GT(infeasible, 100);
}

TEST(LinePlacementsTest, FullThirtyTwoCellLine) {
  LinePlacements placements;
  const int clue[] = {15, 16};
  ASSERT_TRUE(placements.Compute(clue, 2, 32, 0, 0));
  // 15 + 1 + 16 cells take up the line exactly, so only one placement exists: bits 0 to 14 and 16
  // to 31 filled, bit 15 empty.
  EXPECT_EQ(placements.ForcedFilledBits(), 0xFFFF7FFFu);
  EXPECT_EQ(placements.ForcedEmptyBits(), 1u << 15);
  EXPECT_EQ(placements.LastStart(1), 16);
}

TEST(LinePlacementsTest, RefusesWhatTheModelDoesNotHold) {
  LinePlacements placements;
  const int clue[] = {1};
  EXPECT_FALSE(placements.Compute(clue, 1, 33, 0, 0));
  const int zero[] = {0};
  EXPECT_FALSE(placements.Compute(zero, 1, 5, 0, 0));
  EXPECT_FALSE(LinePlacements::Supports(clue, 1, -1));
}

}  // namespace
