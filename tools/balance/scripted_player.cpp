/*
 * Works out a grid's solving plan and its time per cell once, at construction, then prices steps
 * from them.
 */
#include "scripted_player.h"

ScriptedPlayer::ScriptedPlayer(const PlayerModel& model, const GridData& grid)
    : _model(model),
      _cellSeconds(model.secondsPerCell +
                   model.secondsPerCellPerSide * static_cast<float>(grid.width + grid.height) / 2.0f),
      _plan(GridSolver::SolvingOrder(GridClues::FromGrid(grid), grid.cells)) {}

// With the default model a 10 x 20 grid costs 1.2 + 0.02 * 15 = 1.5 s per cell, so an unproven
// step that read 10 cells takes 2.1 s.
float ScriptedPlayer::StepSeconds(const GridSolver::Step& step) const {
  return _cellSeconds + static_cast<float>(step.cellsRead) * _model.secondsPerCellRead +
         (step.proven ? _model.proofSeconds : 0.0f);
}

float ScriptedPlayer::PlanSeconds() const {
  float seconds = _model.startSeconds;
  for (const GridSolver::Step& step : _plan) seconds += StepSeconds(step);
  return seconds;
}
