/*
 * Checks the text component that writes numbers, times and strings into a fixed buffer of eight
 * characters and shows the result through the UIText on the same object. What an earlier call left
 * in the buffer can show through a later one, so the order of calls in the first test matters.
 */
#include "foundation/garbage_free_text.h"

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/ui/text.h"

namespace {

class GarbageFreeTextTest : public ::testing::Test {
 protected:
  engine::Engine _engine;
  // Members are built in order: the engine first, then the object, then the text component that
  // the counter writes to.
  engine::GameObject& _object = engine::CreateGameObject("counter");
  engine::UIText& _text = _object.AddComponent<engine::UIText>();
};

TEST_F(GarbageFreeTextTest, ShowsNumbersTimesAndTextsThroughItsBuffer) {
  auto& counter = _object.AddComponent<GarbageFreeText>();
  counter.SetNumber(42);
  EXPECT_EQ(_text.text(), "42");
  counter.SetNumber(123456789);
  EXPECT_EQ(_text.text(), "23456789") << "a number longer than the buffer keeps its last digits";
  // The buffer still holds 23456789. The time replaces the first five characters, and 789 stays
  // visible behind it.
  counter.SetTime(7, 5);
  EXPECT_EQ(_text.text(), "07:05789") << "a time writes five characters and no end mark";
  counter.SetText("Or é");
  EXPECT_EQ(_text.text(), "Or é");
  counter.SetText("beyond eight letters");
  EXPECT_EQ(_text.text(), "beyond ") << "seven characters and the end mark";
}

TEST_F(GarbageFreeTextTest, CharactersOutsideTheBasicPlaneStayValidUtf8) {
  auto& counter = _object.AddComponent<GarbageFreeText>();
  // The dagger takes two of the eight cells, and the space and two letters take three more.
  counter.SetText("\U0001F5E1 ok");  // a dagger: one surrogate pair in the buffer
  EXPECT_EQ(_text.text(), "\U0001F5E1 ok");
  counter.SetText("1234567\U0001F5E1");  // the pair does not fit after seven characters: dropped whole
  EXPECT_EQ(_text.text(), "1234567");
}

TEST_F(GarbageFreeTextTest, ClearsWhenEnabledOnlyIfAsked) {
  auto& counter = _object.AddComponent<GarbageFreeText>();
  counter.clearOnEnable = true;
  counter.SetNumber(9);
  // Switching the object off and on again runs the component's enable step, where the flag is
  // looked at.
  _object.SetActive(false);
  _object.SetActive(true);
  EXPECT_EQ(_text.text(), "");
  counter.clearOnEnable = false;
  counter.SetNumber(9);
  _object.SetActive(false);
  _object.SetActive(true);
  EXPECT_EQ(_text.text(), "9");
}

}  // namespace
