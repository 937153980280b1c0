#include "scripted_player.h"

#include <gtest/gtest.h>

#include "puzzle/text_art.h"

namespace {

GridData FromArt(const std::string& art) {
  GridData grid;
  std::string error;
  EXPECT_TRUE(TextArt::Parse(art, grid, error)) << error;
  return grid;
}

// Three full rows and two empty ones: the first pass over the rows decides every cell, row by
// row from the bottom, and the columns read after it decide nothing.
TEST(ScriptedPlayerTest, SolvesStripesInOnePassOfTwentyFiveSteps) {
  const GridData grid = FromArt("#####\n.....\n#####\n.....\n#####\n");
  PlayerModel model;
  model.startSeconds = 10;
  model.secondsPerCell = 1;
  model.secondsPerCellPerSide = 0.1f;
  model.secondsPerCellRead = 0.2f;
  const ScriptedPlayer player(model, grid);
  ASSERT_EQ(player.plan().size(), 25u);
  EXPECT_EQ(player.sweeps(), 1);
  for (size_t i = 0; i < player.plan().size(); ++i) {
    const GridSolver::Step& step = player.plan()[i];
    EXPECT_EQ(step.y, static_cast<int>(i / 5));
    EXPECT_EQ(step.x, static_cast<int>(i % 5));
    EXPECT_EQ(step.filled, step.y % 2 == 0);
    // Each row is read once, before its first cell.
    EXPECT_EQ(step.cellsRead, step.x == 0 ? 5 : 0);
  }
  // 10 s to start, 25 cells of 1 + 0.1 × 5 s, 5 rows of 5 cells read at 0.2 s.
  EXPECT_NEAR(player.PlanSeconds(), 10 + 25 * 1.5 + 25 * 0.2, 1e-3);
}

TEST(ScriptedPlayerTest, ProvesWhatLineSolvingCannotDecide) {
  const GridData grid = FromArt("#.\n.#\n");
  // The clues of a diagonal allow two pictures: line solving alone cannot tell which is meant,
  // and the proof by contradiction settles it from the picture itself.
  const ScriptedPlayer player(PlayerModel{}, grid);
  ASSERT_EQ(player.plan().size(), 4u);
  EXPECT_TRUE(player.plan().front().proven);
  EXPECT_GE(player.PlanSeconds(), PlayerModel{}.proofSeconds);
}

}  // namespace
