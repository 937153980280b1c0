/*
 * Exercises biome names and biome records: names are converted both ways, then records are read
 * from a test data folder, built from JSON in memory and finally loaded as shipped. The fixture
 * swaps the engine's global resource root for the test folder and puts the old one back, so the
 * shipped records are read from the usual root. A log capture opened before a load lets the test
 * compare the exact warnings that load wrote.
 */
#include "content/biome_data.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/resources.h"

namespace {

using engine::Color;
using engine::LogCapture;
using engine::LogLevel;

TEST(BiomeIdTest, NamesBothWays) {
  for (int i = 0; i < BIOME_COUNT; ++i) {
    const BiomeID biome = static_cast<BiomeID>(i);
    EXPECT_EQ(BiomeIDFromString(ToString(biome)), biome);
  }
  EXPECT_STREQ(ToString(BiomeID::Village), "Village");
  EXPECT_STREQ(ToString(BiomeID::Mangrove), "Mangrove");
  EXPECT_STREQ(ToString(BiomeID::Volcano), "Volcano");
  // The number 10 belongs to no biome. The answer must be an empty string and not null, which
  // EXPECT_STREQ tells apart.
  EXPECT_STREQ(ToString(static_cast<BiomeID>(10)), "");
  // Lookup by name is case-sensitive, so a lower-case spelling in a record finds no biome.
  EXPECT_EQ(BiomeIDFromString("village"), std::nullopt);
  EXPECT_EQ(BiomeData::ResourcePath(BiomeID::Plain), "Biomes/Plain");
}

class BiomeRecords : public testing::Test {
 protected:
  void SetUp() override {
    // The root is shared by the whole process, so tests that run later depend on TearDown
    // restoring this value.
    _previous = engine::Resources::Root();
    engine::Resources::SetRoot(std::string(GRIDBOUND_TEST_DATA_DIR) + "/puzzle/records");
  }
  void TearDown() override { engine::Resources::SetRoot(_previous); }
  std::string _previous;
};

TEST_F(BiomeRecords, ReadsPicturesAndGridColours) {
  LogCapture log;
  std::optional<BiomeData> biome = BiomeData::Load(BiomeID::Village);
  ASSERT_TRUE(biome.has_value());
  EXPECT_EQ(biome->background, "Sprites/Biomes/Village/background");
  EXPECT_EQ(biome->chestSoil, "Sprites/Biomes/Village/chest_soil");
  const GridViewStyle& s = biome->style.gridStyle;
  EXPECT_EQ(s.cellSeparatorColor, Color(128 / 255.0f, 128 / 255.0f, 128 / 255.0f, 128 / 255.0f));
  EXPECT_EQ(s.cellSeparatorStrongColor, Color(0.1f, 0.2f, 0.3f, 1));
  EXPECT_EQ(s.cellColor1B, Color(0.9f, 0.9f, 0.9f, 1));
  EXPECT_EQ(s.cellColor2A, Color(0.8f, 0.8f, 0.8f, 1));
  // The mistyped colour keeps its default and names the file, the place and the field.
  EXPECT_EQ(s.cellColor2B, GridViewStyle().cellColor2B);
  const std::string file = engine::Resources::Root() + "/Biomes/Village.json";
  EXPECT_EQ(log.Count(LogLevel::Warning, file + " style.gridStyle: field \"cellColor2B\" should be a colour "
                                                "([r, g, b, a] or \"#rrggbbaa\"); using its default."),
            1);
  // One line in total: apart from the mistyped colour, nothing in the record was complained about.
  EXPECT_EQ(log.lines().size(), 1u);
}

TEST_F(BiomeRecords, MissingBiomeLoadsAsNone) {
  // The callback is delivered by the engine's tick. A missing record still calls it, with an empty
  // optional, so a caller can tell a failed load from one still under way.
  engine::Engine engine;
  LogCapture log;
  bool called = false;
  BiomeData::LoadAsync(BiomeID::Volcano, [&](std::optional<BiomeData> biome) {
    called = true;
    EXPECT_FALSE(biome.has_value());
  });
  engine.Tick(1.0f / 60);
  EXPECT_TRUE(called);
  EXPECT_EQ(log.Count(LogLevel::Error, "Record \"Biomes/Volcano\" not found."), 1);
}

TEST(BiomeDataTest, MissingStyleWarnsAndKeepsTheDefaultColours) {
  LogCapture log;
  // The file name only serves the messages here; no such file is opened.
  BiomeData biome = BiomeData::FromRecord(nlohmann::ordered_json{{"background", "b"}, {"chestSoil", "c"}}, "f.json");
  EXPECT_EQ(log.Count(LogLevel::Warning, "f.json: field \"style\" is missing; using its default."), 1);
  EXPECT_EQ(biome.style.gridStyle.cellColor1A, GridViewStyle().cellColor1A);
}

// The shipped biomes must read cleanly: a warning means a typo in a field name or value.
TEST(ShippedBiomesTest, VillageAndPlainReadWithoutWarnings) {
  for (BiomeID id : {BiomeID::Village, BiomeID::Plain}) {
    LogCapture log;
    std::optional<BiomeData> biome = BiomeData::Load(id);
    EXPECT_TRUE(biome.has_value()) << ToString(id);
    EXPECT_EQ(log.lines().size(), 0u) << ToString(id) << ": " << (log.lines().empty() ? "" : log.lines()[0].text);
  }
}

}  // namespace
