/*
 * Checks how key:value text and version strings are parsed, first from literals and then from
 * files on disk. The file-based tests point the process-wide resource root at a temporary
 * directory, so that Load and ReadFile find what Write put there, and the old root is restored
 * afterwards. The last test covers the line numbers and the source name kept for error messages.
 */
#include "foundation/config.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/resources.h"
#include "foundation/build_version.h"

namespace {

TEST(ConfigTest, ParsesKeyValueLines) {
  Config config;
  // The text mixes \r\n, \n and a lone \r. Only \r stands between speed:2 and speed:3, so the
  // second value can win only if that character ends a line by itself.
  config.Parse("level:5x5_coin:ignored\r\n\r\nnoColon\nspeed:2\rspeed:3\n:anonymous\nempty:");
  EXPECT_EQ(config.GetString("level"), "5x5_coin") << "a third piece is ignored";
  EXPECT_EQ(config.GetString("speed"), "3") << "a later line wins";
  EXPECT_EQ(config.GetString(""), "anonymous");
  // A key with nothing after its colon exists with an empty value, so the default is not used. A
  // line without a colon defines no key.
  EXPECT_EQ(config.GetString("empty", "default"), "");
  EXPECT_EQ(config.GetString("noColon", "default"), "default");
  EXPECT_EQ(config.GetString("level ", "default"), "default") << "keys are taken as written";
  EXPECT_EQ(config.GetString("missing"), "");
}

TEST(BuildVersionTest, ParsesMajorMinorAndCommit) {
  struct Case {
    const char* text;
    int major;
    int minor;
    const char* commit;
  };
  const Case cases[] = {
      {"0.1 dev", 0, 1, "dev"},
      {"2.15", 2, 15, ""},
      {"1.2.3 abc", 0, 0, "abc"},  // three parts: numbers ignored, commit still read
      {"x.4 abc", 0, 4, "abc"},    // each part parsed on its own
      {"7 abc", 0, 0, "abc"},
      {"3.1 abc extra", 3, 1, "abc"},
      {"1.0 abc\n", 1, 0, "abc"},  // the file's final line break is not part of the commit
      {"", 0, 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // A new object for each case keeps numbers of the previous text out of the cases whose number
    // part is ignored.
    BuildVersion version;
    version.Parse(c.text);
    EXPECT_EQ(version.major, c.major);
    EXPECT_EQ(version.minor, c.minor);
    EXPECT_EQ(version.commit, c.commit);
  }
  BuildVersion version;
  version.Parse("4.2 f00d");
  EXPECT_EQ(version.ToString(), "4.2 f00d");
}

class ResourceFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    _previousRoot = engine::Resources::Root();
    _root = std::filesystem::temp_directory_path() /
            ("gridbound_core_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(_root);
    engine::Resources::SetRoot(_root.string());
  }
  void TearDown() override {
    // The root is switched back before the directory is deleted, so it does not name a missing
    // directory.
    engine::Resources::SetRoot(_previousRoot);
    std::filesystem::remove_all(_root);
  }
  // The temporary stream closes at the end of the statement, so the text is written out before the
  // test loads it.
  void Write(const std::string& name, const std::string& text) { std::ofstream(_root / name) << text; }

  std::filesystem::path _root;
  std::string _previousRoot;
};

TEST_F(ResourceFilesTest, ReadsTheResources) {
  Write("config.txt", "level:10x10_forest\n");
  Write("version.txt", "1.3 beta\n");
  Config config;
  config.Load();
  EXPECT_EQ(config.GetString("level"), "10x10_forest");
  BuildVersion version;
  version.ReadFile();
  EXPECT_EQ(version.ToString(), "1.3 beta");
}

TEST_F(ResourceFilesTest, MissingResourcesGiveEmptyValues) {
  Config config;
  config.Load();
  EXPECT_EQ(config.GetString("level", "none"), "none");
  BuildVersion version;
  // The non-zero start value shows that ReadFile resets the fields when there is no file.
  version.major = 9;
  version.ReadFile();
  EXPECT_EQ(version.major, 0);
  EXPECT_EQ(version.minor, 0);
  EXPECT_EQ(version.commit, "");
}

}  // namespace

namespace {

TEST(ConfigLines, EachKeyRemembersItsLineForErrorMessages) {
  Config config;
  config.Parse("# developer settings\nlevel:5x5_coin\n\nscene:input_test\nlevel:10x10_tree\n");
  EXPECT_EQ(config.LineOf("scene"), 4);
  EXPECT_EQ(config.LineOf("level"), 5) << "the line of the value that wins";
  EXPECT_EQ(config.LineOf("missing"), 0);
  EXPECT_EQ(config.source(), "config");
}

}  // namespace
