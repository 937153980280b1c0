#include "engine/signal.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A callback that connects more callbacks (an object it shows starts listening) must keep its own
// captures intact for the rest of its call, and the new ones wait for the next raise.
TEST(SignalTest, ACallbackConnectingOthersKeepsItsCapturesAndTheNewOnesWait) {
  engine::Signal<const std::string&> signal;
  std::vector<std::string> heard;
  signal.Connect([&heard, &signal](const std::string& word) {
    for (int i = 0; i < 16; ++i) signal.Connect([&heard](const std::string& w) { heard.push_back("late " + w); });
    heard.push_back("first " + word);
  });
  signal.Invoke("one");
  ASSERT_EQ(heard, (std::vector<std::string>{"first one"}));

  heard.clear();
  signal.Invoke("two");
  EXPECT_EQ(heard.size(), 1u + 16u) << "the 16 connected during the first raise, not those of this one";
  EXPECT_EQ(heard.front(), "first two");
  EXPECT_EQ(heard.back(), "late two");
}

TEST(SignalTest, DisconnectingDuringARaiseSkipsTheLaterOneAtOnce) {
  engine::Signal<> signal;
  std::vector<int> heard;
  int second = 0;
  signal.Connect([&] {
    heard.push_back(1);
    signal.Disconnect(second);
  });
  second = signal.Connect([&] { heard.push_back(2); });
  signal.Invoke();
  signal.Invoke();
  EXPECT_EQ(heard, (std::vector<int>{1, 1}));
  EXPECT_FALSE(signal.empty());
}

}  // namespace
