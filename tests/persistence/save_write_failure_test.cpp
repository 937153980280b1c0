#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "engine/log.h"
#include "engine/storage.h"
#include "persistence/file_aside.h"
#include "persistence/save.h"
#include "persistence/save_write_status.h"
#include "temp_data_folder.h"

namespace {

using engine::LogCapture;
using engine::Storage;
using Kind = Storage::WriteError::Kind;
namespace fs = std::filesystem;

class SaveWriteFailureTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Save::ResetFileState();
    _connection = SaveWriteStatus::onChanged().Connect([this] { ++changes; });
  }
  void TearDown() override {
    SaveWriteStatus::onChanged().Disconnect(_connection);
    Save::ResetFileState();
  }

  Save SaveWithGold(int gold) {
    Save save;
    save.SetGold(gold);
    return save;
  }

  int changes = 0;

 private:
  int _connection = 0;
};

// Each obstacle makes the write fail with a reason naming it, leaves what was on disk as it was,
// and once removed, the next save point writes and the warning goes.
TEST_F(SaveWriteFailureTest, AFailedWriteIsReportedUntilALaterWriteSucceeds) {
  struct Case {
    const char* what;
    Kind kind;
    // Puts the obstacle in `root`, points the data folder somewhere, returns the path the reason
    // must name; `clear` removes the obstacle.
    std::function<std::string(const std::string& root)> block;
    std::function<void(const std::string& root)> clear;
  };
  const Case cases[] = {
      {"the data folder is a file", Kind::NotAFolder,
       [](const std::string& root) {
         std::ofstream(root + "/data") << "not a folder";
         Storage::SetDataFolder(root + "/data/gridbound");
         return root + "/data";
       },
       [](const std::string& root) { fs::remove(root + "/data"); }},
      {"save.json is a folder", Kind::IsAFolder,
       [](const std::string& root) {
         fs::create_directories(root + "/data/save.json/keep");
         std::ofstream(root + "/data/save.json/keep/notes.txt") << "mine";
         Storage::SetDataFolder(root + "/data");
         return root + "/data/save.json";
       },
       [](const std::string& root) { fs::remove_all(root + "/data/save.json"); }},
      {"no data folder at all", Kind::NoDataFolder,
       [](const std::string&) {
         Storage::SetDataFolder("");
         return std::string();
       },
       [](const std::string& root) { Storage::SetDataFolder(root + "/data"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDataFolder temp;
    Save::ResetFileState();
    changes = 0;
    const std::string named = c.block(temp.path());
    {
      LogCapture capture;
      EXPECT_FALSE(SaveWithGold(40).Write());
      EXPECT_FALSE(SaveWithGold(41).Write());  // the same reason again: no new change
      EXPECT_GE(capture.Count(engine::LogLevel::Error), 1);
    }
    ASSERT_TRUE(SaveWriteStatus::failing());
    EXPECT_EQ(SaveWriteStatus::lastError().kind, c.kind);
    EXPECT_EQ(SaveWriteStatus::lastError().path, named);
    EXPECT_EQ(changes, 1);
    if (c.kind == Kind::IsAFolder) {
      EXPECT_TRUE(fs::is_regular_file(temp.path() + "/data/save.json/keep/notes.txt")) << "the folder is untouched";
    }

    c.clear(temp.path());
    Save::ResetFileState();  // a new data folder is resolved again
    SaveWriteStatus::ReportFailure({c.kind, named, ""});
    changes = 0;
    EXPECT_TRUE(SaveWithGold(42).Write());
    EXPECT_FALSE(SaveWriteStatus::failing());
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(Save::Read().Gold(), 42);
  }
}

// A disk that fills up mid-write: the old file stays whole.
TEST_F(SaveWriteFailureTest, AFullDiskKeepsThePreviousFile) {
  TempDataFolder temp;
  ASSERT_TRUE(SaveWithGold(7).Write());
  const std::string before = Storage::ReadText("save.json").value_or("");

  // Files may not grow past 64 bytes: writing the save fails like a full disk does.
  rlimit previous{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &previous), 0);
  auto previousHandler = signal(SIGXFSZ, SIG_IGN);
  rlimit tight = previous;
  tight.rlim_cur = 64;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &tight), 0);
  bool written;
  {
    LogCapture capture;
    written = SaveWithGold(8).Write();
  }
  setrlimit(RLIMIT_FSIZE, &previous);
  signal(SIGXFSZ, previousHandler);

  EXPECT_FALSE(written);
  EXPECT_EQ(SaveWriteStatus::lastError().kind, Kind::DiskFull);
  EXPECT_EQ(SaveWriteStatus::lastError().path, temp.path());
  EXPECT_EQ(Storage::ReadText("save.json").value_or(""), before);
  EXPECT_TRUE(temp.FilesStartingWith("save.json.tmp").empty());
}

TEST_F(SaveWriteFailureTest, ASaveFromANewerGameIsCopiedAsideBeforeItIsFirstOverwritten) {
  TempDataFolder temp;
  Save newer = SaveWithGold(777);
  newer.version = Save::LAST_SAVE_VERSION + 1;
  const std::string newerText = newer.ToText() + "\n";  // what a newer game wrote, byte for byte
  ASSERT_TRUE(Storage::WriteTextAtomic("save.json", newerText));

  LogCapture capture;
  Save loaded = Save::Read();
  EXPECT_EQ(loaded.Gold(), 777);
  EXPECT_EQ(loaded.version, Save::LAST_SAVE_VERSION + 1);
  EXPECT_TRUE(capture.Contains("newer version of the game"));
  EXPECT_TRUE(temp.FilesStartingWith("save.json.v").empty()) << "nothing is copied before a write";

  loaded.SetGold(778);
  ASSERT_TRUE(loaded.Write());
  ASSERT_TRUE(loaded.Write());
  std::vector<std::string> copies = temp.FilesStartingWith("save.json.v" + std::to_string(newer.version) + "-");
  ASSERT_EQ(copies.size(), 1u) << "one copy, at the first write only";
  EXPECT_EQ(Storage::ReadText(copies[0]).value_or(""), newerText);
  EXPECT_EQ(Save::Read().Gold(), 778);
}

TEST_F(SaveWriteFailureTest, WithoutACopyTheNewerSaveIsNotOverwritten) {
  TempDataFolder temp;
  Save newer;
  newer.version = Save::LAST_SAVE_VERSION + 3;
  const std::string newerText = newer.ToText();
  ASSERT_TRUE(Storage::WriteTextAtomic("save.json", newerText));
  Save loaded = Save::Read();
  // Folders stand where the copy would go for the next few seconds: no copy can be made.
  const std::time_t now = std::time(nullptr);
  for (std::time_t t = now - 1; t <= now + 5; ++t) {
    fs::create_directory(temp.path() + "/" + FileAside::FreeName("save.json", t, "v5"));
  }
  bool written;
  {
    LogCapture capture;
    written = loaded.Write();
    EXPECT_TRUE(capture.Contains("it is not overwritten"));
  }
  EXPECT_FALSE(written);
  EXPECT_TRUE(SaveWriteStatus::failing());
  EXPECT_EQ(Storage::ReadText("save.json").value_or(""), newerText);
}

}  // namespace
