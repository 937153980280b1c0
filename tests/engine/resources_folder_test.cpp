/*
 * Checks how the assets folder is chosen from a flag, an environment variable and the program's
 * own path, and which required records a folder lacks. The tests build real folders under a fresh
 * temporary root and start with the variable unset, so a value from the caller's shell cannot
 * decide a result. TearDown puts that value back and deletes the tree.
 */
#include "engine/resources_folder.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;
using engine::ResourcesFolder;

class ResourcesFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the generated name over the X's in place, so this has to be a writable array
    // and not a pointer to a literal.
    char pattern[] = "/tmp/gridbound-assets-XXXXXX";
    root = ::mkdtemp(pattern);
    const char* previous = std::getenv(ResourcesFolder::ENVIRONMENT_VARIABLE);
    // Copied into a string before unsetenv, because the pointer from getenv may not survive a
    // change to the environment.
    if (previous != nullptr) _previous = previous;
    unsetenv(ResourcesFolder::ENVIRONMENT_VARIABLE);
  }
  void TearDown() override {
    if (_previous) {
      setenv(ResourcesFolder::ENVIRONMENT_VARIABLE, _previous->c_str(), 1);
    } else {
      unsetenv(ResourcesFolder::ENVIRONMENT_VARIABLE);
    }
    fs::remove_all(root);
  }
  std::string Folder(const std::string& relative) {
    fs::create_directories(root + "/" + relative);
    return root + "/" + relative;
  }

  std::string root;

 private:
  std::optional<std::string> _previous;
};

TEST_F(ResourcesFolderTest, FindsTheFilesBesideTheProgramThenInTheInstalledLayout) {
  const std::string program = Folder("usr/games") + "/gridbound";
  const std::string installed = Folder("usr/share/games/gridbound/assets");
  EXPECT_EQ(ResourcesFolder::Find("", program).folder, installed);

  const std::string beside = Folder("usr/games/assets");
  EXPECT_EQ(ResourcesFolder::Find("", program).folder, beside) << "a build tree's files come first";

  const std::string named = Folder("elsewhere");
  setenv(ResourcesFolder::ENVIRONMENT_VARIABLE, named.c_str(), 1);
  EXPECT_EQ(ResourcesFolder::Find("", program).folder, named);
  const std::string flag = Folder("flag");
  EXPECT_EQ(ResourcesFolder::Find(flag, program).folder, flag) << "--assets wins over everything";
}

TEST_F(ResourcesFolderTest, AFolderThePlayerNamedIsNeverPassedOver) {
  const std::string program = Folder("usr/games") + "/gridbound";
  // A usable installed folder exists, so the empty results below show that a wrong name ends the
  // search instead of falling through to it.
  Folder("usr/share/games/gridbound/assets");
  ResourcesFolder::Choice flag = ResourcesFolder::Find(root + "/missing", program);
  EXPECT_TRUE(flag.folder.empty());
  EXPECT_NE(flag.error.find("--assets " + root + "/missing"), std::string::npos) << flag.error;

  setenv(ResourcesFolder::ENVIRONMENT_VARIABLE, (root + "/gone").c_str(), 1);
  ResourcesFolder::Choice variable = ResourcesFolder::Find("", program);
  EXPECT_TRUE(variable.folder.empty());
  EXPECT_NE(variable.error.find("GRIDBOUND_ASSETS="), std::string::npos) << variable.error;
}

TEST_F(ResourcesFolderTest, NamesTheRequiredRecordsAFolderLacks) {
  const std::string assets = Folder("assets");
  Folder("assets/Items");
  std::ofstream(assets + "/Tweak.json") << "{}";
  std::ofstream(assets + "/version.txt") << "1";
  // Records are asked for without an extension: Tweak.json and version.txt both count. The result
  // keeps the order of the request.
  EXPECT_EQ(ResourcesFolder::Missing(assets, {"descriptionRegistry", "Tweak", "Items/ItemDB", "version"}),
            (std::vector<std::string>{"descriptionRegistry", "Items/ItemDB"}));
}

}  // namespace
