#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "e2e_support.h"

namespace {

const std::string ASSETS = GRIDBOUND_ASSETS_DIR;
constexpr const char* LAST_LEVEL = "20x20_victory";

nlohmann::json ReadJson(const std::string& path) { return nlohmann::json::parse(ReadFile(path)); }

// The map's waypoints in list order, as the game reads them.
std::vector<nlohmann::json> Waypoints() {
  std::vector<nlohmann::json> out;
  const nlohmann::json world = ReadJson(ASSETS + "/Map/World.json");
  for (const auto& part : world["parts"]) {
    const nlohmann::json biome = ReadJson(ASSETS + "/Map/" + part.get<std::string>() + ".json");
    for (const auto& w : biome["waypoints"]) out.push_back(w);
  }
  return out;
}

// The picture's rows, top row first: '#' filled.
std::vector<std::string> DesignRows(const std::string& level) {
  std::vector<std::string> rows;
  std::istringstream in(ReadFile(ASSETS + "/Levels/" + level + "/design.txt"));
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == ';') continue;
    rows.push_back(line);
  }
  return rows;
}

// A game with every level but the last one done, the hero standing before it, walks into the
// dragon's dialog, solves the last grid (the test drags the mouse along every run of filled
// cells of the level's design) and is taken to the ending.
TEST(Ending, TheLastLevelWonPlaysTheEnding) {
  const std::vector<nlohmann::json> waypoints = Waypoints();
  ASSERT_FALSE(waypoints.empty());
  const nlohmann::json& last = waypoints.back();
  ASSERT_EQ(last.value("level", ""), LAST_LEVEL) << "winning the map's last waypoint plays the ending";

  const std::string dir = TempFolder("ending");
  std::filesystem::create_directories(dir + "/data");
  nlohmann::json levels = nlohmann::json::array();
  for (const nlohmann::json& w : waypoints) {
    const std::string level = w.value("level", "");
    if (!level.empty() && level != LAST_LEVEL) levels.push_back({{"id", level}, {"done", true}, {"rank", 0}});
  }
  nlohmann::json save = {{"numMaxLifeItems", 0},
                         {"map", {{"currentWaypointIndex", waypoints.size() - 1}}},
                         {"version", 2},
                         {"gender", 1},
                         {"levels", levels},
                         {"items", {{"_items", nlohmann::json::array()}, {"_capacity", 5}}},
                         {"rewards", nlohmann::json::array()},
                         {"gold", 30},
                         {"numMistakes", 0},
                         {"numBeaten", 0}};
  std::ofstream(dir + "/data/save.json") << save.dump();

  // Title → continue → the map, on the last waypoint → use it: the dialog before the last level.
  // Each confirm comes after the line has finished typing, so it shows the next one; the one
  // after the last line starts the level.
  std::ostringstream script;
  script << "200 key tap Return\n300 key tap Return\n";
  const nlohmann::json dialog = ReadJson(ASSETS + "/Map/Dialogs/" + last.value("dialog", "") + ".json");
  const size_t lines = dialog["parts"].size();
  long frame = 300;
  for (size_t i = 0; i < lines; ++i) script << (frame += 240) << " key tap Return\n";

  // Cells are 36 px, the bottom-left corner at (694, 1010) from the top-left (the game logs it).
  const std::vector<std::string> rows = DesignRows(LAST_LEVEL);
  ASSERT_EQ(rows.size(), 20u);
  auto cellX = [](size_t column) { return 694 + 36 * static_cast<long>(column) + 18; };
  frame += 200;
  for (size_t r = 0; r < rows.size(); ++r) {
    const long y = 1010 - 36 * static_cast<long>(rows.size() - 1 - r) - 18;
    for (size_t x = 0; x < rows[r].size(); ++x) {
      if (rows[r][x] != '#' || (x > 0 && rows[r][x - 1] == '#')) continue;
      size_t end = x;
      while (end + 1 < rows[r].size() && rows[r][end + 1] == '#') ++end;
      script << frame << " mouse down " << cellX(x) << " " << y << "\n";
      for (size_t c = x + 1; c <= end; ++c) script << (frame += 2) << " mouse move " << cellX(c) << " " << y << "\n";
      script << (frame += 2) << " mouse up " << cellX(end) << " " << y << "\n";
      frame += 6;
    }
  }
  // The win plays, then a confirm leaves the level.
  script << (frame += 360) << " key tap Return\n";
  std::ofstream(dir + "/script.txt") << script.str();

  GameRun run = RunGame({"--headless", "--frames", std::to_string(frame + 240), "--fixed-dt", "0.0166667", "--seed",
                         "7", "--data-dir", dir + "/data", "--script", dir + "/script.txt"});
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(run.output.find("[error]"), std::string::npos) << run.output;
  EXPECT_EQ(run.output.find("[warning]"), std::string::npos) << run.output;
  ASSERT_EQ(CountLines(run, "Grid 20×20: cells of 36 px, bottom-left corner at (694, 1010)"), 1) << run.output;
  EXPECT_EQ(CountLines(run, "Level \"20x20_victory\" won."), 1) << run.output;
  EXPECT_EQ(CountLines(run, "The game is complete."), 1) << run.output;
  EXPECT_EQ(CountLines(run, "The ending plays."), 1) << run.output;
  EXPECT_EQ(CountLines(run, "Level \"20x20_victory\" lost."), 0) << run.output;
  const std::string written = ReadFile(dir + "/data/save.json");
  EXPECT_NE(written.find("\"id\":\"20x20_victory\",\"done\":true"), std::string::npos) << written;
}

}  // namespace
