#pragma once
// Orders sibling UI elements by height every frame, higher first, so lower elements draw on top
// (figures standing in front of those behind them). Elements that are destroyed drop out.
#include <vector>

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/object.h"

class UISortByY : public engine::Component {
 public:
  class SortComparer {
   public:
    // 1 when `a` is lower than `b`, -1 when higher, 0 when level.
    int Compare(const engine::GameObject& a, const engine::GameObject& b) const;
  };

  std::vector<engine::Handle<engine::GameObject>> sortedElements;
  SortComparer comparer;

  void Sort();

 protected:
  void Update() override { Sort(); }
};
