/*
 * Checks the small stateless helpers for directions, index and grid arithmetic, character buffers,
 * colours and child objects. The buffer tests fill an array with dots through Blank, let the
 * helper write into it and turn it into readable text with Show, so cells the helper did not touch
 * can be told from written ones. The last test needs a running engine, since it creates and
 * destroys game objects.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "foundation/color_utils.h"
#include "foundation/geo.h"
#include "foundation/grid_utils.h"
#include "foundation/index_utils.h"
#include "foundation/string_utils.h"
#include "foundation/transform_extensions.h"

namespace {

using engine::Vec2;
using engine::Vec2Int;
using engine::Vec3;
using Zarn::Direction4;
using Zarn::Geo;

TEST(GeoTest, AnalogTo4Direction) {
  struct Case {
    Vec2 v;
    Direction4 expected;
  };
  // A vector as short as 0.00001 counts as no direction. On the diagonals the upper two go to
  // Right and Left and the lower two go to Down.
  const Case cases[] = {
      {{0.00001f, 0}, Direction4::None},  {{0, 0}, Direction4::None},     {{0.5f, 0.5f}, Direction4::Right},
      {{-0.5f, 0.5f}, Direction4::Left},  {{1, -1}, Direction4::Down},    {{-1, -1}, Direction4::Down},
      {{0.2f, -0.9f}, Direction4::Down},  {{0.1f, 0.9f}, Direction4::Up}, {{-0.9f, 0.1f}, Direction4::Left},
      {{0.9f, -0.1f}, Direction4::Right},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.v.x << "," << c.v.y);
    EXPECT_EQ(Geo::AnalogTo4Direction(c.v), c.expected);
  }
}

TEST(GeoTest, MajorAndMinorDirections) {
  struct Case {
    Vec2 v;
    Direction4 major, minor;
  };
  // Unlike the single result above, this form gives a direction even for a zero vector: Right and
  // Up. The major one follows the longer axis and the minor one the sign of the other, so (0.3,
  // -0.9) is Down, then Right.
  const Case cases[] = {
      {{0, 0}, Direction4::Right, Direction4::Up},
      {{-2, 1}, Direction4::Left, Direction4::Up},
      {{1, -1}, Direction4::Right, Direction4::Down},  // a tie goes to the horizontal axis
      {{0.3f, -0.9f}, Direction4::Down, Direction4::Right},
  };
  for (const Case& c : cases) {
    Direction4 major = Direction4::None, minor = Direction4::None;
    Geo::AnalogTo4Direction(c.v, major, minor);
    EXPECT_EQ(major, c.major);
    EXPECT_EQ(minor, c.minor);
  }
}

TEST(GeoTest, DirectionsOppositesAndVectors) {
  EXPECT_EQ(Geo::OppositeDirection(Direction4::Up), Direction4::Down);
  EXPECT_EQ(Geo::OppositeDirection(Direction4::Left), Direction4::Right);
  EXPECT_EQ(Geo::OppositeDirection(Direction4::None), Direction4::None);
  EXPECT_EQ(Geo::Direction4ToAnalog(Direction4::Left), Vec2(-1, 0));
  EXPECT_EQ(Geo::Direction4ToAnalog(Direction4::Down), Vec2(0, -1));
  EXPECT_EQ(Geo::Direction4ToAnalog(Direction4::None), Vec2(0, 0));
}

TEST(GeoTest, MoveToAndFitPointInRect) {
  Vec3 moved;
  // The target is 5 away, so a step of 5 arrives exactly. A step of 1 covers a fifth of the way,
  // which gives (0.6, 0.8).
  EXPECT_TRUE(Geo::MoveTo(Vec3(0, 0, 0), Vec3(3, 4, 0), 5, moved));
  EXPECT_EQ(moved, Vec3(3, 4, 0));
  EXPECT_FALSE(Geo::MoveTo(Vec3(0, 0, 0), Vec3(3, 4, 0), 1, moved));
  EXPECT_FLOAT_EQ(moved.x, 0.6f);
  EXPECT_FLOAT_EQ(moved.y, 0.8f);
  EXPECT_TRUE(Geo::MoveTo(Vec3(1, 1, 0), Vec3(1, 1, 0), 0, moved)) << "already there";

  EXPECT_EQ(Geo::FitPointInRect({-1, 5}, {0, 0}, {2, 3}), Vec2(0, 3));
  EXPECT_EQ(Geo::FitPointInRect({1, 2}, {0, 0}, {2, 3}), Vec2(1, 2));
  // The bounds are the wrong way round: 3 is below 4 and becomes 4, and the upper bound of 0 is
  // not applied afterwards.
  EXPECT_EQ(Geo::FitPointInRect({3, 3}, {4, 4}, {0, 0}), Vec2(4, 4)) << "the lower bound is tested first";
}

TEST(IndexUtilsTest, SteppingAndRanges) {
  using Zarn::IndexUtils;
  // The second argument is the last valid index, not the count: with 4 there are five positions,
  // and 4 wraps to 0.
  EXPECT_EQ(IndexUtils::IncrementLoop(4, 4), 0);
  EXPECT_EQ(IndexUtils::IncrementLoop(2, 4), 3);
  EXPECT_EQ(IndexUtils::DecrementLoop(0, 4), 4);
  EXPECT_EQ(IndexUtils::DecrementLoop(3, 4), 2);
  EXPECT_EQ(IndexUtils::IncrementClamp(4, 4), 4);
  EXPECT_EQ(IndexUtils::DecrementClamp(0, 4), 0);
  EXPECT_EQ(IndexUtils::DecrementClamp(3, 4), 2);
  EXPECT_TRUE(IndexUtils::IsInside(3, 3, 7));
  EXPECT_FALSE(IndexUtils::IsInside(8, 3, 7));

  const std::vector<int> list{1, 2, 3};
  const int array[2] = {0, 0};
  EXPECT_TRUE(IndexUtils::IsInRange(2, list));
  EXPECT_FALSE(IndexUtils::IsInRange(3, list));
  EXPECT_FALSE(IndexUtils::IsInRange(-1, list));
  EXPECT_FALSE(IndexUtils::IsInRange(2, array));
  struct Grid {
    int width() const { return 3; }
    int height() const { return 2; }
  } grid;
  // The helper asks the grid for width() and height(). The column comes first: (2, 1) fits in 3 by
  // 2, but (1, 2) has a row too many.
  EXPECT_TRUE(IndexUtils::IsInRange(2, 1, grid));
  EXPECT_FALSE(IndexUtils::IsInRange(1, 2, grid));
  EXPECT_FALSE(IndexUtils::IsInRange(-1, 0, grid));

  struct Case {
    int value, expectedMin, expectedMax;
  };
  // 5 lies within 3 to 7 and changes nothing, 9 raises only the upper end and 1 lowers only the
  // lower end.
  for (const Case& c : {Case{5, 3, 7}, Case{9, 3, 9}, Case{1, 1, 7}}) {
    int newMin = 0, newMax = 0;
    IndexUtils::GrowRange(c.value, 3, 7, newMin, newMax);
    EXPECT_EQ(newMin, c.expectedMin);
    EXPECT_EQ(newMax, c.expectedMax);
  }
}

TEST(GridUtilsTest, ExpandFromCellClipsToTheGrid) {
  Vec2Int lo, hi;
  Zarn::GridUtils::ExpandFromCell({0, 0}, 1, {5, 5}, lo, hi);
  EXPECT_EQ(lo, Vec2Int(0, 0));
  EXPECT_EQ(hi, Vec2Int(1, 1));
  // One cell around (4, 2) would reach from (3, 1) to (5, 3). Both corners are inclusive and the
  // last column is 4, so the upper corner is cut to (4, 3).
  Zarn::GridUtils::ExpandFromCell({4, 2}, 1, {5, 5}, lo, hi);
  EXPECT_EQ(lo, Vec2Int(3, 1));
  EXPECT_EQ(hi, Vec2Int(4, 3));
}

// The buffer's contents as text, with '#' for a 0 character and '.' for an untouched cell.
template <size_t N>
std::string Show(const std::array<char16_t, N>& buffer) {
  std::string out;
  // The cast keeps one byte, which is enough for ASCII. Tests with other characters compare the
  // arrays directly.
  for (char16_t c : buffer) out += c == 0 ? '#' : (c == u'.' ? '.' : static_cast<char>(c));
  return out;
}
template <size_t N>
std::array<char16_t, N> Blank() {
  std::array<char16_t, N> buffer;
  buffer.fill(u'.');
  return buffer;
}

TEST(StringUtilsTest, IntToCharArray) {
  using Zarn::StringUtils;
  auto b8 = Blank<8>();
  StringUtils::IntToCharArray(42, b8);
  EXPECT_EQ(Show(b8), "42#.....");
  auto b3 = Blank<3>();
  // The digits fill the buffer, so no end mark is written and a reader must also stop at the
  // buffer's end.
  StringUtils::IntToCharArray(12345, b3);
  EXPECT_EQ(Show(b3), "345") << "last digits, no end mark";
  b3 = Blank<3>();
  StringUtils::IntToCharArray(123, b3);
  EXPECT_EQ(Show(b3), "123");
  b3 = Blank<3>();
  StringUtils::IntToCharArray(0, b3);
  EXPECT_EQ(Show(b3), "0#.");
  b3 = Blank<3>();
  // A negative number leaves the buffer as it was.
  StringUtils::IntToCharArray(-1, b3);
  EXPECT_EQ(Show(b3), "...");
  StringUtils::IntToCharArray(7, std::span<char16_t>());  // no buffer: nothing happens
  auto b12 = Blank<12>();
  // The largest int has ten digits. With the end mark it uses eleven of the twelve cells.
  StringUtils::IntToCharArray(2147483647, b12);
  EXPECT_EQ(Show(b12), "2147483647#.");
}

TEST(StringUtilsTest, ZeroFilledAndReverse) {
  using Zarn::StringUtils;
  auto b4 = Blank<4>();
  StringUtils::IntToCharArrayZeroFilled(42, b4);
  EXPECT_EQ(Show(b4), "0042");
  // The buffer is not blanked first, as the zero-filled form writes each cell: short numbers get
  // leading zeros, long ones keep their last digits, and no end mark is set.
  StringUtils::IntToCharArrayZeroFilled(123456, b4);
  EXPECT_EQ(Show(b4), "3456");
  b4 = Blank<4>();
  StringUtils::IntToCharArrayZeroFilled(-5, b4);
  EXPECT_EQ(Show(b4), "....");

  std::array<char16_t, 5> text{u'a', u'b', u'c', u'd', u'e'};
  StringUtils::Reverse(text);
  EXPECT_EQ(Show(text), "edcba");
  // Both positions are inclusive: in edcba the cells 1 to 3 hold dcb and become bcd.
  StringUtils::Reverse(text, 1, 3);
  EXPECT_EQ(Show(text), "ebcda");
  // The end lies past the last index, 4, so the whole call is dropped and not cut to fit.
  StringUtils::Reverse(text, 3, 9);  // outside the array: ignored
  EXPECT_EQ(Show(text), "ebcda");
}

TEST(StringUtilsTest, StringToCharArray) {
  using Zarn::StringUtils;
  auto b3 = Blank<3>();
  // Text keeps a cell for the end mark, unlike numbers: three cells hold two letters and the 0.
  StringUtils::StringToCharArray(u"abcd", b3);
  EXPECT_EQ(Show(b3), "ab#");
  auto b6 = Blank<6>();
  StringUtils::StringToCharArray(u"ab", b6);
  EXPECT_EQ(Show(b6), "ab#...");
  StringUtils::StringToCharArray(u"abc", std::span<char16_t>());  // nothing to write into

  std::array<char16_t, 4> wide{};
  // The literal is split because a hex escape takes in all hex digits that follow, so the 5 would
  // become part of \xB0. The two bytes of the degree sign turn into one char16_t.
  StringUtils::StringToCharArray(std::string_view("N\xC2\xB0"
                                                  "5"),
                                 wide);  // "N°5" in UTF-8
  EXPECT_EQ(wide, (std::array<char16_t, 4>{u'N', u'\u00B0', u'5', 0}));
  std::array<char16_t, 3> pair{u'.', u'.', u'.'};
  // The emoji needs two cells. After the a and the end mark only one of three is free, so no half
  // of the pair is written and the last cell keeps its dot.
  StringUtils::StringToCharArray(std::string_view("a\xF0\x9F\x98\x80"), pair);  // the emoji does not fit whole
  EXPECT_EQ(pair, (std::array<char16_t, 3>{u'a', 0, u'.'}));
}

TEST(ColorUtilsTest, ChangeAlphaKeepsTheColour) {
  EXPECT_EQ(Zarn::ColorUtils::ChangeAlpha(engine::Color(0.2f, 0.4f, 0.6f, 1), 0.5f),
            engine::Color(0.2f, 0.4f, 0.6f, 0.5f));
}

// An empty component that gives the typed child search something to find.
struct Marker : engine::Component {};

TEST(TransformExtensionsTest, ChildrenInOrderAndDestroyedFromTheLast) {
  engine::Engine engine;
  engine::GameObject& root = engine::CreateGameObject("root");
  engine::GameObject& a = root.CreateChild("a");
  engine::GameObject& b = root.CreateChild("b");
  engine::GameObject& c = root.CreateChild("c");
  b.SetActive(false);
  a.CreateChild("grandchild").AddComponent<Marker>();
  auto& mb = b.AddComponent<Marker>();
  auto& mc = c.AddComponent<Marker>();

  // Starts with an entry already in the list, to show that GetChildren does not clear it.
  std::vector<engine::GameObject*> children{&root};
  Zarn::TransformExtensions::GetChildren(root, children);
  EXPECT_EQ(children, (std::vector<engine::GameObject*>{&root, &a, &b, &c})) << "appends, inactive included";
  std::vector<Marker*> markers;
  Zarn::TransformExtensions::GetChildren(root, markers);
  EXPECT_EQ(markers, (std::vector<Marker*>{&mb, &mc})) << "direct children only";

  // Handles can still be tested after their objects are destroyed, whereas the references a, b and
  // c must not be used after the next call.
  engine::Handle<engine::GameObject> ha(&a), hb(&b), hc(&c);
  Zarn::TransformExtensions::DestroyImmediateAllChild(root);
  EXPECT_EQ(root.childCount(), 0);
  EXPECT_FALSE(ha || hb || hc);
}

}  // namespace
