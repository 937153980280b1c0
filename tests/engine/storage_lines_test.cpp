/*
 * Checks how text is split at \n, \r\n and a lone \r, by collecting the lines that the storage
 * code hands to a callback.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/storage.h"

namespace {

std::vector<std::string> Lines(std::string_view text, size_t stopAfter = 100) {
  std::vector<std::string> out;
  engine::Storage::ForEachLine(text, [&](std::string_view line) {
    out.emplace_back(line);
    // Returning false ends the walk after the current line is stored, so with stopAfter 2 the list
    // holds two lines.
    return out.size() < stopAfter;
  });
  return out;
}

TEST(StorageLines, EveryLineEndingEndsOneLine) {
  using L = std::vector<std::string>;
  EXPECT_EQ(Lines("a\nb\r\nc\rd"), (L{"a", "b", "c", "d"}));
  EXPECT_EQ(Lines("a\n\nb\n"), (L{"a", "", "b"})) << "empty lines kept, no line after the last ending";
  EXPECT_EQ(Lines("\r\n\r"), (L{"", ""}));
  EXPECT_EQ(Lines(""), L{});
  EXPECT_EQ(Lines("a\nb\nc", 2), (L{"a", "b"})) << "stops when asked";
}

}  // namespace
