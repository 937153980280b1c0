// The pixel art under assets/Sprites, read the way the game reads it. A broken row, a frame of
// another size or a border wider than its picture would otherwise only show on screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "content/biome_data.h"
#include "engine/log.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_library.h"
#include "engine/resources.h"

namespace {

namespace fs = std::filesystem;
using engine::LogCapture;
using engine::SpritePtr;

std::string SpritesFolder() { return engine::Resources::Root() + "/Sprites"; }

// Every pixel-art record below Sprites/ (the master palette is a list of colours, not a picture).
std::vector<fs::path> PixelArtFiles() {
  std::vector<fs::path> files;
  for (const auto& entry : fs::recursive_directory_iterator(SpritesFolder())) {
    if (entry.is_regular_file() && entry.path().extension() == ".json" && entry.path().filename() != "palette.json") {
      files.push_back(entry.path());
    }
  }
  std::sort(files.begin(), files.end());
  return files;
}

SpritePtr ParseFile(const fs::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  auto record = nlohmann::ordered_json::parse(text.str(), nullptr, false);
  if (record.is_discarded()) {
    ADD_FAILURE() << file << " is not JSON";
    return nullptr;
  }
  return engine::Sprite::ParsePixelArt(record, file.string());
}

TEST(ShippedArtTest, EveryPixelArtRecordReadsAndItsBorderLeavesAMiddle) {
  const std::vector<fs::path> files = PixelArtFiles();
  ASSERT_FALSE(files.empty());
  for (const fs::path& file : files) {
    LogCapture log;
    SpritePtr sprite = ParseFile(file);
    ASSERT_NE(sprite, nullptr) << (log.lines().empty() ? file.string() : log.lines()[0].text);
    EXPECT_TRUE(log.lines().empty()) << file;
    const engine::SpriteBorder b = sprite->border();
    if (!b.empty()) {
      EXPECT_LT(b.left + b.right, sprite->rect().width) << file << ": the border leaves no middle to stretch";
      EXPECT_LT(b.bottom + b.top, sprite->rect().height) << file << ": the border leaves no middle to stretch";
    }
  }
}

// Frames of one animation are "<anim>_<n>.json" side by side: numbered from 0 without a gap and
// drawn on one canvas size, or the animation jumps.
TEST(ShippedArtTest, AnimationFramesAreNumberedFromZeroAndShareOneCanvas) {
  const std::regex frameName(R"((.+)_(\d+)\.json)");
  struct Frame {
    int index;
    fs::path file;
  };
  std::map<std::string, std::vector<Frame>> animations;
  for (const fs::path& file : PixelArtFiles()) {
    std::smatch m;
    const std::string name = file.filename().string();
    if (std::regex_match(name, m, frameName)) {
      animations[(file.parent_path() / m[1].str()).string()].push_back({std::stoi(m[2].str()), file});
    }
  }
  ASSERT_FALSE(animations.empty());
  for (auto& [anim, frames] : animations) {
    std::sort(frames.begin(), frames.end(), [](const Frame& a, const Frame& b) { return a.index < b.index; });
    SpritePtr first = ParseFile(frames.front().file);
    ASSERT_NE(first, nullptr) << frames.front().file;
    for (size_t i = 0; i < frames.size(); ++i) {
      EXPECT_EQ(frames[i].index, static_cast<int>(i)) << anim << ": frame " << i << " is missing";
      SpritePtr sprite = ParseFile(frames[i].file);
      ASSERT_NE(sprite, nullptr) << frames[i].file;
      EXPECT_EQ(sprite->rect().width, first->rect().width) << frames[i].file;
      EXPECT_EQ(sprite->rect().height, first->rect().height) << frames[i].file;
      EXPECT_EQ(sprite->pivot(), first->pivot()) << frames[i].file;
    }
  }
}

// Every biome has its level background (shown enlarged to fill the screen) and the soil a chest
// stands on, hanging from its top edge; the biome records that exist point at them.
TEST(ShippedArtTest, EveryBiomeHasItsBackgroundAndChestSoil) {
  for (int i = 0; i < BIOME_COUNT; ++i) {
    const std::string name = ToString(static_cast<BiomeID>(i));
    LogCapture log;
    SpritePtr background = engine::SpriteLibrary::Get("Sprites/Biomes/" + name + "/background");
    SpritePtr soil = engine::SpriteLibrary::Get("Sprites/Biomes/" + name + "/chest_soil");
    ASSERT_NE(background, nullptr) << name;
    ASSERT_NE(soil, nullptr) << name;
    EXPECT_EQ(background->rect(), engine::Rect(0, 0, 240, 135)) << name;
    EXPECT_EQ(soil->rect(), engine::Rect(0, 0, 64, 16)) << name;
    EXPECT_EQ(soil->pivot(), engine::Vec2(0.5f, 1)) << name;
    // A background is a whole scene: no hole may let the clear colour through.
    const engine::Image& image = background->image();
    int holes = 0;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) holes += image.GetPixel(x, y).a < 1 ? 1 : 0;
    }
    EXPECT_EQ(holes, 0) << name;

    if (fs::exists(engine::Resources::Root() + "/" + BiomeData::ResourcePath(static_cast<BiomeID>(i)) + ".json")) {
      std::optional<BiomeData> biome = BiomeData::Load(static_cast<BiomeID>(i));
      ASSERT_TRUE(biome.has_value()) << name;
      EXPECT_EQ(engine::SpriteLibrary::Get(biome->background), background) << name;
      EXPECT_EQ(engine::SpriteLibrary::Get(biome->chestSoil), soil) << name;
    }
    EXPECT_TRUE(log.lines().empty()) << name << ": " << (log.lines().empty() ? "" : log.lines()[0].text);
  }
}

// A map road tile is its biome's centre piece with the arms its road takes laid over the ground.
// Every biome's pieces must cover the same pixels, or a road crossing from one biome into the
// next breaks at the border; an arm must reach its own edge as wide as the others, and the
// ground must leave no hole for the clear colour.
TEST(ShippedArtTest, MapGroundIsWholeAndEveryBiomesRoadPiecesShareOneShape) {
  const std::vector<std::string> pieces = {"path_c", "path_n", "path_s", "path_w", "path_e"};
  std::vector<std::string> biomes;
  for (const auto& entry : fs::directory_iterator(SpritesFolder() + "/Map")) {
    if (fs::exists(entry.path() / "ground_0.json")) biomes.push_back(entry.path().filename().string());
  }
  std::sort(biomes.begin(), biomes.end());
  ASSERT_FALSE(biomes.empty());

  // Opaque pixels of a 16x16 piece as rows of '#' and '.', top row first.
  auto shape = [](const engine::Image& image) {
    std::string rows;
    for (int y = image.height() - 1; y >= 0; --y) {
      for (int x = 0; x < image.width(); ++x) rows += image.GetPixel(x, y).a > 0 ? '#' : '.';
      rows += '\n';
    }
    return rows;
  };
  std::map<std::string, std::string> firstShapes;
  for (const std::string& biome : biomes) {
    const std::string folder = "Sprites/Map/" + biome + "/";
    for (int i = 0; i < 3; ++i) {
      SpritePtr ground = engine::SpriteLibrary::Get(folder + "ground_" + std::to_string(i));
      ASSERT_NE(ground, nullptr) << biome << " ground_" << i;
      ASSERT_EQ(ground->rect(), engine::Rect(0, 0, 16, 16)) << biome << " ground_" << i;
      EXPECT_EQ(shape(ground->image()).find('.'), std::string::npos) << biome << " ground_" << i << " has a hole";
    }
    for (const std::string& piece : pieces) {
      SpritePtr sprite = engine::SpriteLibrary::Get(folder + piece);
      ASSERT_NE(sprite, nullptr) << biome << " " << piece;
      ASSERT_EQ(sprite->rect(), engine::Rect(0, 0, 16, 16)) << biome << " " << piece;
      const std::string rows = shape(sprite->image());
      auto [first, inserted] = firstShapes.emplace(piece, rows);
      EXPECT_EQ(rows, first->second) << biome << " " << piece << " covers other pixels than " << biomes.front()
                                     << "'s:\n"
                                     << rows;
    }
  }

  // Row r, column c of a shape (17 characters a row with the line break).
  auto at = [](const std::string& rows, int r, int c) { return rows[static_cast<size_t>(r * 17 + c)] == '#'; };
  auto countEdge = [&](const std::string& rows, bool row, int index) {
    int n = 0;
    for (int i = 0; i < 16; ++i) n += (row ? at(rows, index, i) : at(rows, i, index)) ? 1 : 0;
    return n;
  };
  const std::string& centre = firstShapes["path_c"];
  EXPECT_EQ(countEdge(centre, true, 0) + countEdge(centre, true, 15) + countEdge(centre, false, 0) +
                countEdge(centre, false, 15),
            0)
      << "the centre piece reaches an edge";
  const int width = countEdge(firstShapes["path_n"], true, 0);
  EXPECT_GT(width, 0);
  EXPECT_EQ(countEdge(firstShapes["path_s"], true, 15), width);
  EXPECT_EQ(countEdge(firstShapes["path_w"], false, 0), width);
  EXPECT_EQ(countEdge(firstShapes["path_e"], false, 15), width);
}

}  // namespace
