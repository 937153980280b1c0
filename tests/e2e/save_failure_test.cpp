/*
 * Makes saving impossible in several ways and checks that the game still exits with code 0, shows
 * its red warning band and leaves what was on disk untouched. The read-only and full folders are
 * mounted by a shell line that also starts the game, inside a mount namespace of its own. Results
 * therefore have to be copied out to the test's folder before that shell ends. The last test needs
 * no mounts, as it puts a folder where the save file belongs.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "e2e_support.h"
#include "engine/image.h"

namespace {

namespace fs = std::filesystem;

// Compared byte for byte after the run, so a rewrite with equal content but other formatting would
// fail too.
const std::string kOldSave =
    R"({"numMaxLifeItems":0,"map":{"currentWaypointIndex":0},"version":2,"gender":1,"levels":[],)"
    R"("items":{"_items":[],"_capacity":5},"rewards":[],"gold":555,"numMistakes":0,"numBeaten":0,)"
    R"("preferences":{"BoolValues":[],"IntValues":[],"FloatValues":[],"StringValues":[]}})";

// Keeps spaces and `$` literal for the shell; `s` must not contain a single quote, which would end
// the quoting early.
std::string Quote(const std::string& s) { return "'" + s + "'"; }

// Runs `shell` as root in a private mount namespace, so it can mount a small or read-only folder
// that vanishes with the run. None when this machine does not allow that.
std::optional<GameRun> RunInPrivateMounts(const std::string& shell) {
  RunOptions probe;
  probe.binary = "/usr/bin/unshare";
  probe.timeoutSeconds = 20;
  // Tries a harmless tmpfs mount first, so a machine without the rights gives nullopt here and is
  // not mistaken for a failing game run.
  if (!fs::exists(probe.binary) || RunGame({"-m", "sh", "-c", "mount -t tmpfs tmpfs /mnt"}, probe).exitCode != 0) {
    return std::nullopt;
  }
  RunOptions options = probe;
  options.timeoutSeconds = 120;
  return RunGame({"-m", "sh", "-c", shell}, options);
}

// The band of the save warning: a dark red strip across the top of the picture (sampled above
// its text and beside it).
bool WarningShown(const std::string& screenshot) {
  std::optional<engine::Image> image = engine::Image::LoadPng(screenshot);
  if (!image) return false;
  for (auto [x, yFromTop] : {std::pair{960, 30}, std::pair{150, 84}, std::pair{1770, 84}}) {
    // GetPixel counts rows from the bottom: in a picture 1080 high, 30 from the top is row 1049.
    engine::Color c = image->GetPixel(x, image->height() - 1 - yFromTop);
    if (!(c.r > 0.35f && c.g < 0.15f && c.b < 0.15f)) return false;
  }
  return true;
}

struct Obstacle {
  const char* what;
  const char* mount;   // shell lines that prepare $DATA (holding save.json) and make writing fail
  const char* reason;  // how the log says it
};

TEST(SaveFailure, AFolderThatCannotBeWrittenShowsAWarningAndKeepsTheOldSave) {
  const Obstacle obstacles[] = {
      {"read-only data folder", "mount --bind \"$DATA\" \"$DATA\" && mount -o remount,bind,ro \"$DATA\"",
       "Read-only file system"},
      {"full disk",
       "mount -t tmpfs -o size=64k tmpfs \"$DATA\" && cp \"$OUT/old.json\" \"$DATA/save.json\" && "
       "(dd if=/dev/zero of=\"$DATA/filler\" bs=4k 2>/dev/null; true)",
       "No space left on device"},
  };
  for (const Obstacle& o : obstacles) {
    SCOPED_TRACE(o.what);
    std::string dir = TempFolder("save-failure");
    fs::create_directories(dir + "/data");
    std::ofstream(dir + "/old.json") << kOldSave;
    // Serves the read-only case; the full-disk case mounts a tmpfs over this folder, which hides
    // the file, and so copies old.json in again.
    std::ofstream(dir + "/data/save.json") << kOldSave;
    const std::string shot = dir + "/level.png";
    // The game starts only if the mounts succeed. Its exit code is kept in `code` because the `cp`
    // after it would otherwise replace `$?`, and a failed mount ends up in `code` as well.
    std::string shell =
        "DATA=" + Quote(dir + "/data") + "; OUT=" + Quote(dir) + "; " + o.mount + " && " + Quote(GRIDBOUND_BINARY) +
        " --headless --frames 1100 --fixed-dt 0.0166667 --data-dir \"$DATA\"" + " --script " +
        Quote(std::string(GRIDBOUND_E2E_DIR) + "/scripts/continue_to_level.txt") + " --screenshot 1080:" + Quote(shot) +
        "; code=$?; cp \"$DATA/save.json\" \"$OUT/after.json\"; " + "exit $code";
    std::optional<GameRun> run = RunInPrivateMounts(shell);
    // GTEST_SKIP returns from the whole test, so the remaining obstacles are not tried either.
    if (!run)
      GTEST_SKIP() << "this machine allows no private mounts (unshare -m): the check needs a read-only "
                      "and a full folder";
    ASSERT_FALSE(run->timedOut) << run->output;
    EXPECT_EQ(run->exitCode, 0) << run->output;
    EXPECT_NE(run->output.find(o.reason), std::string::npos) << run->output;
    EXPECT_TRUE(WarningShown(shot)) << run->output;
    std::ifstream after(dir + "/after.json");
    std::string kept((std::istreambuf_iterator<char>(after)), std::istreambuf_iterator<char>());
    EXPECT_EQ(kept, kOldSave);
  }
}

TEST(SaveFailure, ASaveJsonThatIsAFolderIsLeftAloneAndTheWarningShows) {
  std::string dir = TempFolder("save-is-folder");
  fs::create_directories(dir + "/data/save.json");
  // Gives the folder content, so the check at the end can tell that it was neither emptied nor
  // replaced.
  std::ofstream(dir + "/data/save.json/notes.txt") << "mine";
  const std::string shot = dir + "/map.png";
  GameRun run =
      RunGame({"--headless", "--frames", "400", "--fixed-dt", "0.0166667", "--data-dir", dir + "/data", "--script",
               std::string(GRIDBOUND_E2E_DIR) + "/scripts/through_the_states.txt", "--screenshot", "390:" + shot});
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find("it is a folder"), std::string::npos) << run.output;
  EXPECT_TRUE(WarningShown(shot)) << run.output;
  EXPECT_TRUE(fs::is_regular_file(dir + "/data/save.json/notes.txt"));
}

}  // namespace
