// The real game launched as a player launches it: in a window on an X server (its own Xvfb, so
// the figures do not depend on the desktop), timed from launch until the title is on screen, with
// the process's peak memory. One run per renderer; headless for comparison.
//   counters: title_ms (as the game measures it from its process start; the mean, and the slowest
//   run as title_max_ms, where a wait that comes in some runs only shows), peak_rss_mb.
#include <benchmark/benchmark.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// A bare X server for the whole benchmark run.
class BenchXServer {
 public:
  static BenchXServer& Get() {
    static BenchXServer server;
    return server;
  }
  const std::string& display() const { return _display; }

 private:
  BenchXServer() {
    if (!std::filesystem::exists("/usr/bin/Xvfb")) return;
    int fds[2];
    if (pipe(fds) != 0) return;
    _pid = fork();
    if (_pid == 0) {
      close(fds[0]);
      const std::string fd = std::to_string(fds[1]);
      execl("/usr/bin/Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1920x1080x24", "-nolisten", "tcp",
            static_cast<char*>(nullptr));
      _exit(127);
    }
    close(fds[1]);
    char buffer[16] = {};
    ssize_t n = read(fds[0], buffer, sizeof buffer - 1);
    close(fds[0]);
    if (n > 0) _display = ":" + std::to_string(std::atoi(buffer));
  }
  ~BenchXServer() {
    if (_pid > 0) {
      kill(_pid, SIGTERM);
      waitpid(_pid, nullptr, 0);
    }
  }
  pid_t _pid = -1;
  std::string _display;
};

struct Launch {
  bool ok = false;
  double titleMs = 0;
  double peakRssMb = 0;
};

// Starts the game, waits for "Title shown after N ms.", lets it run a moment longer (the title's
// first seconds), then closes it and reads its peak memory.
Launch LaunchToTitle(const std::vector<std::string>& flags, const std::string& display) {
  Launch launch;
  const std::string data = (std::filesystem::temp_directory_path() / "gridbound-bench-launch").string();
  std::filesystem::remove_all(data);
  std::vector<std::string> args{GRIDBOUND_BINARY, "--data-dir", data, "--frames", "120"};
  args.insert(args.end(), flags.begin(), flags.end());
  int out[2];
  if (pipe(out) != 0) return launch;
  pid_t pid = fork();
  if (pid == 0) {
    dup2(out[1], STDERR_FILENO);
    dup2(out[1], STDOUT_FILENO);
    close(out[0]);
    close(out[1]);
    if (!display.empty()) setenv("DISPLAY", display.c_str(), 1);
    std::vector<char*> raw;
    raw.reserve(args.size() + 1);
    for (auto& a : args) raw.push_back(a.data());
    raw.push_back(nullptr);
    execv(raw[0], raw.data());
    _exit(127);
  }
  close(out[1]);
  std::string output;
  char buffer[4096];
  for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;) output.append(buffer, static_cast<size_t>(n));
  close(out[0]);
  int status = 0;
  rusage usage{};
  wait4(pid, &status, 0, &usage);
  const std::string marker = "Title shown after ";
  const size_t at = output.find(marker);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || at == std::string::npos) return launch;
  launch.ok = true;
  launch.titleMs = std::atof(output.c_str() + at + marker.size());
  launch.peakRssMb = static_cast<double>(usage.ru_maxrss) / 1024.0;
  return launch;
}

void Report(benchmark::State& state, const std::vector<std::string>& flags, bool window) {
  const std::string display = window ? BenchXServer::Get().display() : std::string();
  if (window && display.empty()) {
    state.SkipWithError("Xvfb is not installed");
    return;
  }
  double title = 0, slowest = 0, rss = 0;
  int runs = 0;
  for (auto _ : state) {
    Launch launch = LaunchToTitle(flags, display);
    if (!launch.ok) {
      state.SkipWithError("the game did not reach its title");
      return;
    }
    title += launch.titleMs;
    slowest = std::max(slowest, launch.titleMs);
    rss = std::max(rss, launch.peakRssMb);
    ++runs;
  }
  state.counters["title_ms"] = title / runs;
  state.counters["title_max_ms"] = slowest;
  state.counters["peak_rss_mb"] = rss;
}

void BM_LaunchToTitleInAWindow(benchmark::State& state) { Report(state, {"--windowed"}, true); }
BENCHMARK(BM_LaunchToTitleInAWindow)->Iterations(5)->Unit(benchmark::kMillisecond);

void BM_LaunchToTitleInAWindowWithOpenGL(benchmark::State& state) {
  Report(state, {"--windowed", "--renderer", "gl"}, true);
}
BENCHMARK(BM_LaunchToTitleInAWindowWithOpenGL)->Iterations(5)->Unit(benchmark::kMillisecond);

void BM_LaunchToTitleHeadless(benchmark::State& state) { Report(state, {"--headless"}, false); }
BENCHMARK(BM_LaunchToTitleHeadless)->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
