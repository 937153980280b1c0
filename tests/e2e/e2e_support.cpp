/*
 * Starts the game as a child process, gathers its output through a pipe and returns a GameRun that
 * the small search helpers read. While the child lives, one loop in the parent appends output,
 * hands complete lines to the caller, sends a planned signal and enforces the time limit. Only
 * after that is the output split into lines, so FindLine, FindLastLine and CountLines need a
 * finished run.
 */
#include "e2e_support.h"

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

namespace {

// The folders made by this process, removed when it ends.
struct Folders {
  std::vector<std::filesystem::path> made;
  ~Folders() {
    // The error code overload keeps a failed removal from throwing out of the destructor, which
    // would end the process.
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
  // Asking twice for one name in a process empties the folder the first call made.
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  MadeFolders().made.push_back(folder);
  return folder.string();
}

int FindLine(const GameRun& run, const std::string& fragment, int from) {
  for (size_t i = static_cast<size_t>(from); i < run.lines.size(); ++i) {
    if (run.lines[i].find(fragment) != std::string::npos) return static_cast<int>(i);
  }
  return -1;
}

int FindLastLine(const GameRun& run, const std::string& fragment) {
  for (size_t i = run.lines.size(); i-- > 0;) {
    if (run.lines[i].find(fragment) != std::string::npos) return static_cast<int>(i);
  }
  return -1;
}

namespace {

int CountOccurrences(const std::string& text, const std::string& fragment) {
  if (fragment.empty()) return 0;
  int n = 0;
  // Resumes after the whole match, so matches do not overlap: "aa" occurs once in "aaa".
  for (size_t at = text.find(fragment); at != std::string::npos; at = text.find(fragment, at + fragment.size())) ++n;
  return n;
}

}  // namespace

GameRun RunGame(const std::vector<std::string>& args, const RunOptions& options) {
  using Clock = std::chrono::steady_clock;
  GameRun run;
  std::string binary = options.binary.empty() ? std::string(GRIDBOUND_BINARY) : options.binary;
  std::vector<std::string> argv{binary};
  argv.insert(argv.end(), args.begin(), args.end());

  int out[2];
  if (pipe(out) != 0) return run;
  pid_t pid = fork();
  if (pid < 0) return run;
  if (pid == 0) {
    dup2(out[1], STDOUT_FILENO);
    dup2(out[1], STDERR_FILENO);
    close(out[0]);
    close(out[1]);
    // Runs in the child, so the test's own environment stays as it was.
    for (const auto& [name, value] : options.env) {
      if (value) {
        setenv(name.c_str(), value->c_str(), 1);
      } else {
        unsetenv(name.c_str());
      }
    }
    // _exit skips static destructors; with exit the child would delete the folders in MadeFolders
    // that the parent still uses. The caller sees exit code 127.
    if (!options.workingDir.empty() && chdir(options.workingDir.c_str()) != 0) _exit(127);
    std::vector<char*> raw;
    for (auto& a : argv) raw.push_back(a.data());
    raw.push_back(nullptr);
    execv(binary.c_str(), raw.data());
    _exit(127);
  }
  // If the parent kept the write end open, read would never report the end of the output.
  close(out[1]);

  const Clock::time_point deadline =
      Clock::now() + std::chrono::milliseconds(static_cast<long long>(options.timeoutSeconds * 1000));
  std::optional<Clock::time_point> signalAt;
  bool signalSent = false;
  std::array<char, 4096> buffer{};
  for (;;) {
    const Clock::time_point now = Clock::now();
    if (now >= deadline) {
      kill(pid, SIGKILL);
      run.timedOut = true;
      break;
    }
    if (signalAt && !signalSent && now >= *signalAt) {
      kill(pid, options.signal);
      signalSent = true;
    }
    pollfd fd{out[0], POLLIN, 0};
    // Waits at most 20 ms, so the deadline and a due signal are checked even when the game prints
    // nothing.
    int ready = poll(&fd, 1, 20);
    if (ready < 0) break;
    if (ready == 0) continue;
    ssize_t n = read(out[0], buffer.data(), buffer.size());
    if (n <= 0) break;
    const size_t seen = run.output.size();
    run.output.append(buffer.data(), static_cast<size_t>(n));
    if (options.onLine) {
      // Steps back to the start of the line the last read left unfinished. With "ab\ncd" held and
      // "e\n" arriving, seen is 5, the newline at 2 gives lineStart 3, and the callback gets
      // "cde".
      size_t lineStart = run.output.rfind('\n', seen == 0 ? 0 : seen - 1);
      lineStart = (lineStart == std::string::npos || seen == 0) ? 0 : lineStart + 1;
      for (size_t end = run.output.find('\n', seen); end != std::string::npos; end = run.output.find('\n', end + 1)) {
        options.onLine(run.output.substr(lineStart, end - lineStart), static_cast<int>(pid));
        lineStart = end + 1;
      }
    }
    // Plans the signal once. An empty signalAfter counts as 0 matches, so with the default count
    // of 1 nothing is sent.
    if (options.signal != 0 && !signalAt &&
        CountOccurrences(run.output, options.signalAfter) >= options.signalAfterCount) {
      signalAt = Clock::now() + std::chrono::milliseconds(static_cast<long long>(options.signalDelay * 1000));
    }
  }
  close(out[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  if (WIFEXITED(status)) run.exitCode = WEXITSTATUS(status);
  if (WIFSIGNALED(status)) run.termSignal = WTERMSIG(status);
  std::istringstream in(run.output);
  // Also keeps a last line without a newline, which onLine never gets.
  for (std::string line; std::getline(in, line);) run.lines.push_back(line);
  return run;
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

int CountLines(const GameRun& run, const std::string& fragment) {
  int n = 0;
  for (const auto& line : run.lines) n += line.find(fragment) != std::string::npos ? 1 : 0;
  return n;
}
