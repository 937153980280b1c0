#include "presentation/ui_sort_by_y.h"

#include <algorithm>

int UISortByY::SortComparer::Compare(const engine::GameObject& a, const engine::GameObject& b) const {
  const float ya = a.transform().position().y;
  const float yb = b.transform().position().y;
  if (ya < yb) return 1;
  if (ya > yb) return -1;
  return 0;
}

void UISortByY::Sort() {
  sortedElements.erase(std::remove_if(sortedElements.begin(), sortedElements.end(),
                                      [](const engine::Handle<engine::GameObject>& h) { return !h; }),
                       sortedElements.end());
  // Insertion sort: stable (level elements keep their order, so nothing flickers), allocation
  // free, and linear on the nearly sorted list of one frame after the last.
  for (size_t i = 1; i < sortedElements.size(); ++i) {
    for (size_t j = i; j > 0 && comparer.Compare(*sortedElements[j - 1], *sortedElements[j]) > 0; --j) {
      std::swap(sortedElements[j - 1], sortedElements[j]);
    }
  }
  for (size_t i = 0; i < sortedElements.size(); ++i) {
    engine::GameObject& element = *sortedElements[i];
    if (element.siblingIndex() != static_cast<int>(i)) element.SetSiblingIndex(static_cast<int>(i));
  }
}
