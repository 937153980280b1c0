#pragma once
// What the inventory pop-up does with the player's choice.
class IInventoryViewHandler {
 public:
  virtual ~IInventoryViewHandler() = default;
  // The item at `index` is used; -1 closes the pop-up without using anything.
  virtual void UseItem(int index) = 0;
};
