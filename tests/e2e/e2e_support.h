#pragma once
// Runs the real game binary headless and collects what it printed.
#include <string>
#include <vector>

struct GameRun {
  int exitCode = -1;
  std::string output;  // stdout and stderr together
  std::vector<std::string> lines;
};

// `args` are appended after the binary; a fresh data folder under the test's temporary folder
// is passed with --data-dir unless `args` already holds one.
GameRun RunGame(const std::vector<std::string>& args);

// A fresh, empty temporary folder for this test, this process's own.
std::string TempFolder(const std::string& name);
