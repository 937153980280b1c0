/*
 * Checks the item list with a fixed capacity: adding stops when it is full, positions outside the
 * list are harmless, and a copy shares nothing with its source. The tests build their own lists
 * and depend on no order.
 */
#include "persistence/inventory_list.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/log.h"

namespace {

TEST(InventoryListTest, AddsUpToItsCapacity) {
  InventoryList list(2);
  EXPECT_TRUE(list.Add(ItemID::Ice));
  EXPECT_FALSE(list.IsFull());
  EXPECT_TRUE(list.Add(ItemID::Fire));
  EXPECT_TRUE(list.IsFull());
  EXPECT_FALSE(list.Add(ItemID::Heart));
  EXPECT_EQ(list.Items(), (std::vector<ItemID>{ItemID::Ice, ItemID::Fire}));
}

TEST(InventoryListTest, GetAtAndRemoveAtOutsideTheListChangeNothing) {
  InventoryList list(5);
  list.Add(ItemID::Heart);
  list.Add(ItemID::Thunder);
  list.Add(ItemID::Ice);
  EXPECT_EQ(list.GetAt(1), ItemID::Thunder);
  // Three items occupy 0 to 2, so 3 is the first position past the end.
  EXPECT_EQ(list.GetAt(3), ItemID::None);
  EXPECT_EQ(list.GetAt(-1), ItemID::None);
  list.RemoveAt(1);
  EXPECT_EQ(list.Items(), (std::vector<ItemID>{ItemID::Heart, ItemID::Ice}));
  // Opened after the valid removal; two items remain, which makes index 2 the one out of range.
  engine::LogCapture capture;
  list.RemoveAt(2);
  EXPECT_EQ(list.ItemCount(), 2);
  EXPECT_EQ(capture.Count(engine::LogLevel::Warning, "InventoryList: no item at index 2 (count 2)."), 1);
  list.RemoveAll();
  EXPECT_EQ(list.ItemCount(), 0);
  EXPECT_EQ(list.Capacity(), 5);
}

TEST(InventoryListTest, CopyHasSameCapacityAndItemsAndIsIndependent) {
  InventoryList original(3);
  original.Add(ItemID::HeartHalf);
  InventoryList copy(original);
  EXPECT_TRUE(copy == original);
  copy.Add(ItemID::Ice);
  // The capacity drops below the two items the copy has taken, and IsFull must still answer true.
  copy.SetCapacity(1);
  EXPECT_EQ(original.ItemCount(), 1);
  EXPECT_EQ(original.Capacity(), 3);
  EXPECT_TRUE(copy.IsFull());
}

}  // namespace
