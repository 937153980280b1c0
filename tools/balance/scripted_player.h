#pragma once
// The player the balance check plays levels with: someone who solves line by line, in the order
// the line solver decides the cells, at a steady pace, and who now and then fills a wrong cell.
// It never uses items and never turns the monsters. This class holds the model's numbers and
// the plan of one grid; LevelSimulation plays the plan against the real rules and fight.
#include <vector>

#include "puzzle/grid_data.h"
#include "puzzle/grid_solver.h"

struct PlayerModel {
  // Looking the clues over before the first mark; the monsters' timers already run.
  float startSeconds = 20;
  // Deciding one cell and marking it (a fill or a cross): a base, and more on a larger grid,
  // where finding the cell along its line and keeping the count takes longer.
  float secondsPerCell = 1.2f;
  float secondsPerCellPerSide = 0.02f;  // per cell of the grid's mean side, (width + height) / 2
  // Reading lines against their clues, per cell of every line read: a pass over a grid that
  // decides little costs time too, so a puzzle of many sweeps takes longer.
  float secondsPerCellRead = 0.06f;
  // A cell that line solving cannot decide, worked out by trying both ways.
  float proofSeconds = 30;
  // Marking again a cross the boss's special attack wiped (the player remembers it), or going
  // back to the right cell after a wrong fill.
  float remarkSeconds = 0.5f;
  // Players differ: each run's times are scaled by a factor drawn uniformly within 1 ± this.
  // A fixed pace would make the number of timed attacks a level deals nearly the same every
  // run, and its chance to lose jump from 0 to 1 over a second of attack timer.
  float paceSpread = 0.2f;
  // Wrong fills per cell filled; each one is punished at once. One in 200: every wrong fill
  // is an attack outside the timers (a boss's is always critical), so at 3 % a 20 × 20 is
  // lost more often than not with no timer at all.
  float mistakeRate = 0.005f;
};

class ScriptedPlayer {
 public:
  // The plan for `grid` (its solution); empty when the clues cannot be solved.
  ScriptedPlayer(const PlayerModel& model, const GridData& grid);

  const PlayerModel& model() const { return _model; }
  const std::vector<GridSolver::Step>& plan() const { return _plan; }
  // Passes of line solving the plan took.
  int sweeps() const { return _plan.empty() ? 0 : _plan.back().sweep; }
  // Thinking and marking time spent before the step's mark lands.
  float StepSeconds(const GridSolver::Step& step) const;
  // The plan's time without any fight: the start, every step.
  float PlanSeconds() const;

 private:
  PlayerModel _model;
  float _cellSeconds = 0;
  std::vector<GridSolver::Step> _plan;
};
