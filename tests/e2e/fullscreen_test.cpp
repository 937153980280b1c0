/*
 * Runs the game on a private virtual X server and checks its window size from the server's side,
 * both when started in fullscreen and when switched with F11. Each test starts a BareXServer,
 * points the game at it through DISPLAY and measures in the onLine callback, because the window
 * exists only while the game runs. The callback ends with SIGTERM, and the expected exit code 0
 * means the game must shut down normally on that signal.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <thread>

#include "e2e_support.h"
#include "engine/image.h"

namespace {

constexpr int SCREEN_WIDTH = 1024;
constexpr int SCREEN_HEIGHT = 768;

// A bare X server (no window manager) for one test.
class BareXServer {
 public:
  // Two servers started at once with -displayfd may race for one display number, and the loser
  // dies: a server is taken only once it answers, and a lost race is run again.
  BareXServer() {
    if (!std::filesystem::exists("/usr/bin/Xvfb")) return;
    for (int attempt = 0; attempt < 5 && display.empty(); ++attempt) {
      // The wait grows with each attempt, and the part from the process id sets two racing
      // processes apart: attempt 2 with a remainder of 3 waits 130 ms.
      if (attempt > 0) usleep(static_cast<useconds_t>(50000 * attempt + (getpid() % 7) * 10000));
      Start();
      if (!display.empty() && Answers()) return;
      Stop();
      display.clear();
    }
  }
  ~BareXServer() { Stop(); }
  // False when Xvfb is not at its path or five attempts brought no answering server.
  bool running() const { return !display.empty(); }

  // Output of an X client run against this server.
  std::string Run(const std::string& command) const {
    std::string output;
    FILE* pipe = popen(("DISPLAY=" + display + " " + command + " 2>&1").c_str(), "r");
    if (pipe == nullptr) return output;
    std::array<char, 512> buffer{};
    size_t n;
    while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) output.append(buffer.data(), n);
    pclose(pipe);
    return output;
  }

  struct Geometry {
    int x = -1, y = -1, width = 0, height = 0;
  };
  // Where the X server has the game's window (not where SDL believes it is).
  Geometry GameWindow() const {
    Geometry g;
    // The anchored pattern matches only a window titled exactly Gridbound. For the printed line
    // WIDTH=1024, value skips six characters and atoi stops at the line's end. An absent key gives
    // -1, so a missing window shows as width -1.
    std::string shell = Run("xdotool search --name '^Gridbound$' getwindowgeometry --shell");
    auto value = [&](const std::string& key) {
      size_t at = shell.find(key + "=");
      return at == std::string::npos ? -1 : std::atoi(shell.c_str() + at + key.size() + 1);
    };
    g.x = value("X");
    g.y = value("Y");
    g.width = value("WIDTH");
    g.height = value("HEIGHT");
    return g;
  }

  std::string display;

 private:
  void Start() {
    int fds[2];
    if (pipe(fds) != 0) return;
    _pid = fork();
    if (_pid == 0) {
      close(fds[0]);
      // The server inherits the write end and reports its display number there, so this end must
      // stay open across exec.
      const std::string fd = std::to_string(fds[1]);
      const std::string screen = std::to_string(SCREEN_WIDTH) + "x" + std::to_string(SCREEN_HEIGHT) + "x24";
      execl("/usr/bin/Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen.c_str(), "-nolisten", "tcp",
            static_cast<char*>(nullptr));
      _exit(127);
    }
    // Lets read return with 0 bytes when the server dies before writing, and display then stays
    // empty. Otherwise read waits for the number, and "99\n" becomes ":99".
    close(fds[1]);
    char buffer[32] = {};
    ssize_t n = read(fds[0], buffer, sizeof buffer - 1);
    close(fds[0]);
    if (n > 0) display = ":" + std::string(buffer, static_cast<size_t>(n)).substr(0, std::string(buffer).find('\n'));
  }
  // The server still runs and shows its screen at the size asked for.
  bool Answers() const {
    // With WNOHANG, waitpid returns 0 only while the child still runs.
    if (_pid <= 0 || waitpid(_pid, nullptr, WNOHANG) != 0) return false;
    return Run("xdotool getdisplaygeometry").find(std::to_string(SCREEN_WIDTH) + " " + std::to_string(SCREEN_HEIGHT)) !=
           std::string::npos;
  }
  void Stop() {
    // Covers the case of no server: kill with -1 would signal every process this user may signal.
    if (_pid > 0) {
      kill(_pid, SIGTERM);
      waitpid(_pid, nullptr, 0);
    }
    _pid = -1;
  }

  pid_t _pid = -1;
};

// The window picture is the letterboxed title: black bars above and below, the picture between.
void ExpectLetterboxedPicture(const engine::Image& shot) {
  // For 1024 × 768 the picture is 576 high and each bar 96. The samples lie at y = 719 and 48, the
  // middles of the bars, and at y = 99, just inside the picture; y counts from the bottom.
  const int picture = shot.width() * 9 / 16;
  const int bar = (shot.height() - picture) / 2;
  ASSERT_GT(bar, 4);
  auto dark = [](engine::Color c) { return c.r + c.g + c.b < 0.02f; };
  EXPECT_TRUE(dark(shot.GetPixel(shot.width() / 2, shot.height() - 1 - bar / 2))) << "top bar";
  EXPECT_TRUE(dark(shot.GetPixel(shot.width() / 2, bar / 2))) << "bottom bar";
  EXPECT_FALSE(dark(shot.GetPixel(shot.width() / 4, shot.height() / 2))) << "the picture";
  EXPECT_FALSE(dark(shot.GetPixel(shot.width() / 2, bar + 3))) << "the picture reaches its bottom";
}

TEST(Fullscreen, WithoutAWindowManagerTheWindowCoversTheScreen) {
  BareXServer x;
  if (!x.running()) GTEST_SKIP() << "Xvfb is not installed: the fullscreen check needs a bare X server";
  std::string dir = TempFolder("fullscreen");
  const std::string shot = dir + "/window.png";
  BareXServer::Geometry seen;
  RunOptions options;
  // Removing WAYLAND_DISPLAY steers the game away from a Wayland session on the machine and
  // towards this server.
  options.env = {{"DISPLAY", x.display}, {"WAYLAND_DISPLAY", std::nullopt}};
  options.timeoutSeconds = 60;
  options.onLine = [&](const std::string& line, int pid) {
    if (line.find("Window screenshot written") == std::string::npos) return;
    seen = x.GameWindow();
    kill(pid, SIGTERM);
  };
  GameRun run = RunGame({"--fullscreen", "--data-dir", dir + "/data", "--window-screenshot", "60:" + shot}, options);
  ASSERT_FALSE(run.timedOut) << run.output;
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(seen.width, SCREEN_WIDTH) << run.output;
  EXPECT_EQ(seen.height, SCREEN_HEIGHT) << run.output;
  EXPECT_EQ(seen.x, 0);
  EXPECT_EQ(seen.y, 0);
  std::optional<engine::Image> image = engine::Image::LoadPng(shot);
  ASSERT_TRUE(image.has_value()) << run.output;
  EXPECT_EQ(image->width(), seen.width) << "the game draws for the window it has";
  EXPECT_EQ(image->height(), seen.height);
  ExpectLetterboxedPicture(*image);
}

TEST(Fullscreen, F11GoesFullscreenAndBackWithoutAWindowManager) {
  BareXServer x;
  if (!x.running()) GTEST_SKIP() << "Xvfb is not installed: the fullscreen check needs a bare X server";
  std::string dir = TempFolder("fullscreen-f11");
  BareXServer::Geometry before, full, after;
  RunOptions options;
  options.env = {{"DISPLAY", x.display}, {"WAYLAND_DISPLAY", std::nullopt}};
  options.timeoutSeconds = 60;
  options.onLine = [&](const std::string& line, int pid) {
    if (line.find("Loading took") == std::string::npos) return;
    // The game handles the key press in its own time, so the geometry is read only after a pause.
    auto settle = [] { std::this_thread::sleep_for(std::chrono::milliseconds(400)); };
    before = x.GameWindow();
    // Without a window manager the keyboard goes to the window under the pointer.
    x.Run("xdotool mousemove 500 380 key F11");
    settle();
    full = x.GameWindow();
    x.Run("xdotool key F11");
    settle();
    after = x.GameWindow();
    kill(pid, SIGTERM);
  };
  GameRun run = RunGame({"--windowed", "--data-dir", dir + "/data"}, options);
  ASSERT_FALSE(run.timedOut) << run.output;
  EXPECT_EQ(run.exitCode, 0) << run.output;
  // Fails if the callback never ran (0) or found no window (-1).
  ASSERT_GT(before.width, 0) << run.output;
  // A window already as high as the screen would make the fullscreen height below prove nothing.
  EXPECT_LT(before.height, SCREEN_HEIGHT);
  EXPECT_EQ(full.width, SCREEN_WIDTH) << run.output;
  EXPECT_EQ(full.height, SCREEN_HEIGHT) << run.output;
  EXPECT_EQ(after.width, before.width);
  EXPECT_EQ(after.height, before.height);
}

}  // namespace
