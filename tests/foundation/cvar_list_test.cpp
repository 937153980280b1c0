/*
 * Checks that a broken tuning file is reported once per load and not on each lookup. The fixture
 * calls Reload after each change of the resource root, because CVarList keeps its result, even a
 * failed one, between calls.
 */
#include "foundation/cvar_list.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/log.h"
#include "engine/resources.h"

namespace {

// A resource root holding one malformed tuning record.
class MalformedTweak : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp replaces the X characters in place, so this must be a writable array.
    char pattern[] = "/tmp/gridbound-test-tweak-XXXXXX";
    _root = ::mkdtemp(pattern);
    std::ofstream(_root + "/Tweak.json") << "{ \"initialGold\": ";
    _previousRoot = engine::Resources::Root();
    engine::Resources::SetRoot(_root);
    CVarList::Reload();
  }
  void TearDown() override {
    engine::Resources::SetRoot(_previousRoot);
    // Drops the failed result, so later tests do not inherit it.
    CVarList::Reload();
    std::filesystem::remove_all(_root);
  }
  std::string _root;
  std::string _previousRoot;
};

TEST_F(MalformedTweak, IsReadAndReportedOnceWhateverTheNumberOfLookups) {
  engine::LogCapture log;
  for (int i = 0; i < 5; ++i) EXPECT_EQ(CVarList::Get(), nullptr);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);

  CVarList::Reload();  // an explicit reload reads it again
  EXPECT_EQ(CVarList::Get(), nullptr);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 2);
}

}  // namespace
