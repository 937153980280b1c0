#pragma once
// Runs the real game binary and collects what it printed.
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

struct GameRun {
  int exitCode = -1;   // -1 when the game died of a signal or was killed for running too long
  int termSignal = 0;  // the signal that ended it, if one did
  bool timedOut = false;
  std::string output;  // stdout and stderr together
  std::vector<std::string> lines;
};

struct RunOptions {
  // Variables to set (a value) or remove (none) in the game's environment.
  std::vector<std::pair<std::string, std::optional<std::string>>> env;
  std::string workingDir;  // empty: the test's own
  std::string binary;      // empty: the game built with the tests
  // Send `signal` once `signalAfter` has appeared in `signalAfterCount` lines, `signalDelay`
  // seconds later.
  int signal = 0;
  std::string signalAfter;
  int signalAfterCount = 1;
  double signalDelay = 0;
  double timeoutSeconds = 120;  // then the game is killed and the run marked timed out
  // Called with every complete line the game prints, while it runs (the game's process id too).
  std::function<void(const std::string& line, int pid)> onLine;
};

GameRun RunGame(const std::vector<std::string>& args, const RunOptions& options = {});

// A fresh, empty temporary folder for this test, this process's own.
std::string TempFolder(const std::string& name);

// The whole file, or "" when it cannot be read.
std::string ReadFile(const std::string& path);
// How many lines of the run contain `fragment`.
int CountLines(const GameRun& run, const std::string& fragment);
// Index of the first line at or after `from` that contains `fragment`, or -1.
int FindLine(const GameRun& run, const std::string& fragment, int from = 0);
// Index of the last line that contains `fragment`, or -1.
int FindLastLine(const GameRun& run, const std::string& fragment);
