#include "e2e_support.h"

#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <vector>

namespace {
std::string Quote(const std::string& s) {
  std::string out = "'";
  for (char c : s) {
    if (c == '\'') {
      out += "'\\''";
    } else {
      out += c;
    }
  }
  return out + "'";
}
// The folders made by this process, removed when it ends.
struct Folders {
  std::vector<std::filesystem::path> made;
  ~Folders() {
    std::error_code ec;
    for (const auto& folder : made) std::filesystem::remove_all(folder, ec);
  }
};
Folders& MadeFolders() {
  static Folders folders;
  return folders;
}

}  // namespace

std::string TempFolder(const std::string& name) {
  // The process id keeps runs of several checkouts on one machine out of each other's files.
  auto folder = std::filesystem::temp_directory_path() /
                ("gridbound-e2e-" + std::to_string(static_cast<long>(getpid())) + "-" + name);
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  MadeFolders().made.push_back(folder);
  return folder.string();
}

GameRun RunGame(const std::vector<std::string>& args) {
  std::string command = Quote(GRIDBOUND_BINARY);
  for (const auto& a : args) command += " " + Quote(a);
  command += " 2>&1";
  GameRun run;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return run;
  std::array<char, 4096> buffer{};
  size_t n;
  while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) run.output.append(buffer.data(), n);
  int status = pclose(pipe);
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  std::istringstream in(run.output);
  for (std::string line; std::getline(in, line);) run.lines.push_back(line);
  return run;
}
