/*
 * Checks the bit helpers and the small types built around cell indices: line masks that hold
 * filled and empty cells as two sets of bits, and groups that describe a run of cells. Cell i
 * corresponds to bit i in both masks. A cell with neither bit is unknown.
 */
#include "puzzle/bit.h"

#include <gtest/gtest.h>

#include "puzzle/line_group.h"
#include "puzzle/player_line_mask.h"

namespace {

TEST(BitTest, IndicesWrapAtThirtyTwo) {
  // Only the low five bits of an index count: 33 becomes 1, giving the value 2, and -1 becomes 31.
  EXPECT_EQ(Bit::Set(0, 33), 2);
  // Bit 31 is the sign bit, so the expected value is the lowest int32_t.
  EXPECT_EQ(Bit::Set(0, 31), static_cast<int32_t>(0x80000000u));
  EXPECT_TRUE(Bit::IsSet(2, 33));
  EXPECT_TRUE(Bit::IsSet(Bit::Set(0, -1), 31));
}

TEST(BitTest, InPlaceSetUnsetAndSetAll) {
  int32_t value = 0;
  Bit::Set(&value, 3);
  Bit::Set(&value, 5);
  // Bits 3 and 5 are 8 + 32; the pointer overloads change the variable itself.
  EXPECT_EQ(value, 0b101000);
  Bit::Unset(&value, 3);
  EXPECT_EQ(value, 0b100000);
  Bit::SetAll(&value);
  EXPECT_EQ(value, -1);
}

TEST(BitTest, RangeSet) {
  const int32_t value = 0b0111100;
  // The arguments are start and count: bits 2 to 5 are set. Starting at 1 meets the clear bit 1,
  // and a count of 5 reaches the clear bit 6.
  EXPECT_TRUE(Bit::IsRangeSet(value, 2, 4));
  EXPECT_FALSE(Bit::IsRangeSet(value, 1, 4));
  EXPECT_FALSE(Bit::IsRangeSet(value, 2, 5));
  // An empty or negative count asks for no bits, so the answer is true even for 0.
  EXPECT_TRUE(Bit::IsRangeSet(0, 7, 0));
  EXPECT_TRUE(Bit::IsRangeSet(0, 7, -3));
}

TEST(PlayerLineMaskTest, CellMaskThatClaimsBothCountsAsEmpty) {
  PlayerCellMask both;
  both.SetKnownAsFilled();
  both.SetKnownAsEmpty();
  EXPECT_TRUE(both.IsKnown());
  PlayerLineMask mask;
  mask.Set(4, both);
  // Empty wins over filled, so one cell never ends up in both masks.
  EXPECT_EQ(mask.emptyCellsBits, 1 << 4);
  EXPECT_EQ(mask.filledCellsBits, 0);

  PlayerCellMask filled;
  filled.SetKnownAsFilled();
  mask.Set(2, filled);
  mask.Set(3, PlayerCellMask());  // unknown: no bit
  EXPECT_EQ(mask.filledCellsBits, 1 << 2);
  EXPECT_EQ(mask.emptyCellsBits, 1 << 4);

  both.Clear();
  EXPECT_FALSE(both.IsKnown());
}

TEST(PlayerLineMaskTest, CellQueries) {
  PlayerLineMask mask;
  mask.SetFilled(1);
  mask.SetEmpty(2);
  EXPECT_FALSE(mask.CellCanBeEmpty(1));
  EXPECT_TRUE(mask.CellCanBeFilled(1));
  EXPECT_TRUE(mask.CellCanBeEmpty(2));
  EXPECT_FALSE(mask.CellCanBeFilled(2));
  // An unknown cell may still become either.
  EXPECT_TRUE(mask.CellCanBeEmpty(0));
  EXPECT_TRUE(mask.CellCanBeFilled(0));
  EXPECT_TRUE(mask.IsKnown(1));
  EXPECT_TRUE(mask.IsKnown(2));
  EXPECT_FALSE(mask.IsKnown(0));
  mask.Reset();
  EXPECT_FALSE(mask.IsKnown(1));
  EXPECT_FALSE(mask.IsKnown(2));
}

TEST(LineGroupTest, FromRangeContainsAndEquals) {
  LineGroup group = LineGroup::FromRange(Range(3, 6));
  // The range's end is excluded: 3 to 6 covers cells 3, 4 and 5, hence a count of 3.
  EXPECT_EQ(group.index, 3);
  EXPECT_EQ(group.count, 3);
  EXPECT_FALSE(group.Contains(2));
  EXPECT_TRUE(group.Contains(3));
  EXPECT_TRUE(group.Contains(5));
  EXPECT_FALSE(group.Contains(6));
  EXPECT_TRUE(group.Equals(LineGroup(3, 3)));
  EXPECT_FALSE(group.Equals(LineGroup(3, 2)));
  EXPECT_FALSE(group.Equals(LineGroup(4, 3)));
  EXPECT_EQ(Range(2, 5).Count(), 3);
  EXPECT_TRUE(Range(2, 5).Contains(2));
  EXPECT_FALSE(Range(2, 5).Contains(5));
}

}  // namespace
