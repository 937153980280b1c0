#include "engine/log.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace {

// The music loader logs from its own thread while the game logs from the main one: no line is
// lost or torn, also while a capture collects them.
TEST(Log, LinesFromTwoThreadsAreAllKept) {
  constexpr int LINES = 50000;
  engine::LogCapture log;
  std::atomic<int> ready{0};
  auto write = [&ready](const char* text) {
    ready.fetch_add(1);
    while (ready.load() < 2) {
    }
    for (int i = 0; i < LINES; ++i) engine::Log::Info("{0} {1}", text, i);
  };
  std::thread loader(write, "loader");
  write("main");
  loader.join();
  ASSERT_EQ(log.lines().size(), 2u * LINES);
  int fromLoader = 0;
  for (const engine::LogLine& line : log.lines()) fromLoader += line.text.rfind("loader ", 0) == 0 ? 1 : 0;
  EXPECT_EQ(fromLoader, LINES);
}

}  // namespace
