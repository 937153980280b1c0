/*
 * Tests how a Save gets to disk and back: plain round trips, files from older versions, damaged
 * files that are moved aside, and writes that fail or are cut off. Most tests put a prepared text
 * under save.json in a temporary folder, call Save::Read, and then look at the result, the files
 * left in the folder and the log. The rule behind them is that a player's file is never silently
 * lost: it is kept, or renamed with an error line. The largest test forks a writer process and
 * kills it repeatedly to show that a write replaces the file as a whole.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <regex>
#include <string>
#include <thread>

#include "engine/log.h"
#include "engine/storage.h"
#include "persistence/file_aside.h"
#include "persistence/save.h"
#include "temp_data_folder.h"

namespace {

using engine::LogCapture;
using engine::LogLevel;
using engine::Storage;

// Loads a fixture from the folder that the build passes in as a macro. A missing fixture marks the
// test as failed but still returns an empty text, so the caller keeps running.
std::string TestData(const std::string& name) {
  std::optional<std::string> text = Storage::ReadFile(std::string(GRIDBOUND_TEST_DATA_DIR) + "/persistence/" + name);
  EXPECT_TRUE(text.has_value()) << name;
  return text.value_or("");
}

// An ASSERT in a helper leaves just the helper; the calling test continues after a failed write.
void WriteRaw(const std::string& name, const std::string& text) { ASSERT_TRUE(Storage::WriteTextAtomic(name, text)); }

// Builds 120 levels, of which every third is done, 40 in all. Saves made with different gold
// differ in that number alone, so 111 and 222 give texts of equal length and a mixture could not
// be told by size.
Save LargeSave(int gold) {
  Save save;
  for (int i = 0; i < 120; ++i) save.GetLevel("level_" + std::to_string(i)).done = (i % 3 == 0);
  save.SetGold(gold);
  return save;
}

TEST(SaveFileTest, FirstRunReadsANewSaveAndTheFirstWriteCreatesTheFile) {
  TempDataFolder folder;
  EXPECT_TRUE(Save::Read() == Save());
  // Reading must not create the file; the first write does.
  EXPECT_FALSE(Storage::Exists("save.json"));
  ASSERT_TRUE(Save().Write());
  EXPECT_EQ(Storage::ReadText("save.json").value_or(""), Save().ToText());
}

TEST(SaveFileTest, WrittenSaveReadsBackEqual) {
  TempDataFolder folder;
  Save save = LargeSave(640);
  save.GetPlayerPrefs().IntValues.push_back({"Options_Zen", 1});
  ASSERT_TRUE(save.Write());
  EXPECT_TRUE(Save::Read() == save);
}

TEST(SaveFileTest, VersionOneFileLoadsAsAFreshSaveAndStaysUntilTheNextWrite) {
  TempDataFolder folder;
  const std::string v1 = TestData("save_v1.json");
  WriteRaw("save.json", v1);
  EXPECT_TRUE(Save::Read() == Save());
  // The old progress is replaced in memory only. Until the next write the file keeps its exact
  // text, and it is not treated as corrupt.
  EXPECT_EQ(Storage::ReadText("save.json").value_or(""), v1);
  EXPECT_TRUE(folder.FilesStartingWith("save.json.corrupt").empty());
}

TEST(SaveFileTest, ShippedVersionTwoFileReadsWithoutWarnings) {
  TempDataFolder folder;
  WriteRaw("save.json", TestData("save_v2.json"));
  LogCapture capture;
  Save save = Save::Read();
  EXPECT_EQ(capture.lines().size(), 0u);
  EXPECT_EQ(save.GetGender(), Gender::Man);
  EXPECT_EQ(save.Gold(), 245);
  EXPECT_TRUE(save.IsLevelDone("5x5_coin"));
  EXPECT_EQ(save.GetInventoryCopy().ItemCount(), 3);
}

TEST(SaveFileTest, CorruptFileIsMovedAsideAndANewSaveStarts) {
  for (const char* fixture : {"save_truncated.json", "save_not_object.json"}) {
    // A new folder per fixture, so that exactly one moved file is expected each time.
    TempDataFolder folder;
    const std::string corrupt = TestData(fixture);
    WriteRaw("save.json", corrupt);
    LogCapture capture;
    EXPECT_TRUE(Save::Read() == Save()) << fixture;

    std::vector<std::string> aside = folder.FilesStartingWith("save.json.corrupt-");
    ASSERT_EQ(aside.size(), 1u) << fixture;
    // The pattern allows no number at the end, since the first file of a given second gets the
    // plain name.
    EXPECT_TRUE(std::regex_match(aside[0], std::regex(R"(save\.json\.corrupt-\d{8}-\d{6})"))) << aside[0];
    EXPECT_EQ(Storage::ReadText(aside[0]).value_or(""), corrupt);
    EXPECT_FALSE(Storage::Exists("save.json"));

    ASSERT_EQ(capture.Count(LogLevel::Error), 1);
    const std::string& line = capture.lines().back().text;
    // The reason in brackets differs between the fixtures, so the line is compared by its
    // beginning and its ending.
    EXPECT_EQ(line.rfind("save.json is not a valid save (", 0), 0u) << line;
    const std::string ending = "; it was moved to " + folder.path() + "/" + aside[0] + " and a new save was started.";
    // Without this the subtraction below could wrap around, as sizes are unsigned.
    ASSERT_GE(line.size(), ending.size());
    EXPECT_EQ(line.substr(line.size() - ending.size()), ending);
  }
}

TEST(SaveFileTest, AMistypedVersionMakesTheFileUnreadableAndItIsKeptAside) {
  const std::string v2 = TestData("save_v2.json");
  const std::regex version(R"("version"\s*:\s*2)");
  // If the pattern found nothing, the replacement would return the text unchanged and the loop
  // would test a valid save.
  ASSERT_TRUE(std::regex_search(v2, version));
  // The version has to be a JSON integer: even 1.0, a whole number in value, is refused, and it is
  // not taken for an old version 1 file.
  for (const char* mistyped : {"1.0", "\"1\"", "null", "2.5", "[2]"}) {
    TempDataFolder folder;
    const std::string text = std::regex_replace(v2, version, std::string("\"version\": ") + mistyped);
    WriteRaw("save.json", text);
    LogCapture capture;
    EXPECT_TRUE(Save::Read() == Save()) << mistyped;
    std::vector<std::string> aside = folder.FilesStartingWith("save.json.corrupt-");
    ASSERT_EQ(aside.size(), 1u) << mistyped;
    EXPECT_EQ(Storage::ReadText(aside[0]).value_or(""), text);
    EXPECT_EQ(capture.Count(LogLevel::Error), 1) << mistyped;
  }
}

TEST(SaveFileTest, FilesMovedAsideInTheSameSecondGetNumberedNames) {
  TempDataFolder folder;
  // A fixed moment gives a predictable name and forces the three moves below to compete for it.
  const std::time_t moment = 1700000000;  // 2023-11-14 22:13:20 UTC
  EXPECT_EQ(FileAside::FreeName("save.json", moment), "save.json.corrupt-20231114-221320");
  for (const char* text : {"first", "second", "third"}) {
    WriteRaw("save.json", text);
    // Moving the file frees the name save.json for the next round. The first copy has no number,
    // and the count then starts at 2.
    ASSERT_TRUE(FileAside::Move("save.json", moment).has_value());
  }
  EXPECT_EQ(Storage::ReadText("save.json.corrupt-20231114-221320").value_or(""), "first");
  EXPECT_EQ(Storage::ReadText("save.json.corrupt-20231114-221320-2").value_or(""), "second");
  EXPECT_EQ(Storage::ReadText("save.json.corrupt-20231114-221320-3").value_or(""), "third");
}

TEST(SaveFileTest, FailedWriteKeepsThePreviousFileAndReportsIt) {
  TempDataFolder folder;
  Save previous = LargeSave(12);
  ASSERT_TRUE(previous.Write());
  // A folder where the temporary file must go makes the write fail before anything is replaced.
  std::filesystem::create_directory(folder.path() + "/save.json.tmp" + std::to_string(::getpid()));
  LogCapture capture;
  EXPECT_FALSE(LargeSave(999).Write());
  EXPECT_EQ(capture.Count(LogLevel::Error), 1);
  EXPECT_TRUE(capture.Contains("save.json"));
  // The gold of the previous save was 12, so any part of the failed one with 999 would show in the
  // text.
  EXPECT_EQ(Storage::ReadText("save.json").value_or(""), previous.ToText());
}

TEST(SaveFileTest, ReadRemovesTemporariesLeftByAnInterruptedWrite) {
  TempDataFolder folder;
  WriteRaw("save.json", LargeSave(5).ToText());
  WriteRaw("save.json.tmp424242", "{\"half\":");
  // What follows ".tmp" is not a number, so the cleanup must leave this file alone.
  WriteRaw("save.json.tmpnotes", "kept: not ours");
  LogCapture capture;
  EXPECT_EQ(Save::Read().Gold(), 5);
  EXPECT_EQ(folder.FilesStartingWith("save.json.tmp"), std::vector<std::string>{"save.json.tmpnotes"});
}

// A writer killed at any moment leaves the old or the new file, never a torn one.
TEST(SaveFileTest, WriterKilledMidWriteLeavesOldOrNewSave) {
  TempDataFolder folder;
  const Save oldSave = LargeSave(111);
  const Save newSave = LargeSave(222);
  const std::string oldText = oldSave.ToText();
  const std::string newText = newSave.ToText();
  ASSERT_TRUE(oldSave.Write());

  // The fixed seed repeats the same waits and delays in each run; where the kill lands still
  // depends on the scheduler.
  std::mt19937 random(20240611);
  int completedWrites = 0;
  for (int round = 0; round < 12; ++round) {
    // The child sends one byte through this pipe for each completed write, so the parent can wait
    // for real progress.
    int progress[2];
    ASSERT_EQ(::pipe(progress), 0);
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(progress[0]);
      // Alternates between the two saves without end, so the only regular way out is the kill.
      // _exit is used on failure because the child is a copy of the test process and must not run
      // its cleanup, such as that of the temporary folder.
      for (unsigned i = 0;; ++i) {
        if ((i % 2 == 0 ? newSave : oldSave).Write()) {
          char done = 1;
          if (::write(progress[1], &done, 1) != 1) ::_exit(1);
        }
      }
    }
    ::close(progress[1]);
    // Let a few writes complete, then kill at a random moment of a later one.
    int wanted = static_cast<int>(random() % 4);
    // Waits for 0 to 3 writes. The read blocks until a byte arrives; it returns 0 if the child has
    // died, because the parent closed its own writing end.
    for (int i = 0; i < wanted; ++i) {
      char done = 0;
      if (::read(progress[0], &done, 1) == 1) ++completedWrites;
    }
    // Up to about 3 milliseconds more, which spreads the kill over different stages of a write.
    std::this_thread::sleep_for(std::chrono::microseconds(random() % 3000));
    ::kill(child, SIGKILL);
    // Waiting for the child guarantees that nobody is writing any more when the file is read
    // below.
    int status = 0;
    ::waitpid(child, &status, 0);
    ::close(progress[0]);
    // An ordinary exit would mean that the child stopped by itself and the round tested nothing.
    EXPECT_TRUE(WIFSIGNALED(status));

    std::optional<std::string> text = Storage::ReadText("save.json");
    ASSERT_TRUE(text.has_value()) << "round " << round;
    ASSERT_TRUE(*text == oldText || *text == newText)
        << "round " << round << ": torn save of " << text->size() << " bytes";
  }
  // Guards against a run in which the parent saw no write finish, where the untouched old file
  // would pass all rounds.
  EXPECT_GT(completedWrites, 0);

  LogCapture capture;
  // The killed writers may have left temporary files behind; this read has to remove them and
  // still load the save.
  Save survivor = Save::Read();
  EXPECT_TRUE(survivor == oldSave || survivor == newSave);
  EXPECT_TRUE(folder.FilesStartingWith("save.json.tmp").empty());
}

}  // namespace
