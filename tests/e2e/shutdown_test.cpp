/*
 * Checks how the game ends: by its script or a stop signal while paused in a level, or by refusing
 * to start without a display. The paused runs set no frame limit, so the quit itself has to end
 * them before the timeout. Both go through one helper, which reads the log in order to prove that
 * a save followed the entry into the level.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>

#include "e2e_support.h"

namespace {

const std::string kScripts = std::string(GRIDBOUND_E2E_DIR) + "/scripts/";

// Title → new game → map → first level → pause, then the game is closed while paused.
void ExpectCleanExitWithSave(const GameRun& run, const std::string& dataDir) {
  ASSERT_FALSE(run.timedOut) << run.output;
  EXPECT_EQ(run.termSignal, 0) << run.output;
  ASSERT_EQ(run.exitCode, 0) << run.output;
  // The level was entered (first state, intro, map, level), and the exit save came after it.
  int entered = FindLine(run, "State change took ", 0);
  // Steps from the first match to the fourth, each search starting one line further on; a miss
  // makes `entered` negative, which ends the loop and fails the assertion below.
  for (int i = 0; i < 3 && entered >= 0; ++i) entered = FindLine(run, "State change took ", entered + 1);
  ASSERT_GE(entered, 0) << run.output;
  EXPECT_GT(FindLastLine(run, "Progress saved"), entered) << run.output;
  EXPECT_TRUE(std::filesystem::is_regular_file(dataDir + "/save.json"));
}

TEST(Shutdown, QuittingWhilePausedInALevelExitsCleanlyAndSaves) {
  std::string dir = TempFolder("quit-paused");
  GameRun run = RunGame({"--headless", "--fixed-dt", "0.0166667", "--data-dir", dir + "/data", "--script",
                         kScripts + "quit_while_paused.txt"});
  ExpectCleanExitWithSave(run, dir + "/data");
}

TEST(Shutdown, StopSignalsWhilePausedQuitLikeClosingTheWindow) {
  for (int signal : {SIGTERM, SIGHUP, SIGINT}) {
    SCOPED_TRACE(strsignal(signal));
    std::string dir = TempFolder("signal-paused");
    RunOptions options;
    options.signal = signal;
    // Unpaced: the level is entered and paused well within the delay.
    options.signalAfter = "State change took ";
    // The same four state changes the helper counts: the signal is timed from the fourth, the
    // level's.
    options.signalAfterCount = 4;
    options.signalDelay = 1.5;
    options.timeoutSeconds = 60;
    GameRun run = RunGame({"--headless", "--fixed-dt", "0.0166667", "--data-dir", dir + "/data", "--script",
                           kScripts + "pause_in_level.txt"},
                          options);
    ExpectCleanExitWithSave(run, dir + "/data");
  }
}

TEST(Shutdown, WithoutADisplayTheGameRefusesToRunUnseen) {
  RunOptions options;
  options.env = {{"DISPLAY", std::nullopt}, {"WAYLAND_DISPLAY", std::nullopt}};
  options.timeoutSeconds = 30;
  std::string dir = TempFolder("no-display");
  // Leaves out --headless on purpose, since that would make the missing display irrelevant.
  GameRun run = RunGame({"--frames", "600", "--data-dir", dir + "/data"}, options);
  ASSERT_FALSE(run.timedOut) << run.output;
  EXPECT_EQ(run.exitCode, 1) << run.output;
  EXPECT_NE(run.output.find("no display found; use --headless for a run without a window"), std::string::npos)
      << run.output;
}

}  // namespace
