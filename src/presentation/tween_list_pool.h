#pragma once
// Spare lists for the tweens' per-tween graphics, so starting and finishing colour tweens
// allocates nothing once the pool is warm. The pool owns every list it ever made and never
// shrinks: a list handed out stays valid until it is given back.
#include <memory>
#include <vector>

namespace SimpleTween::Private {

template <class T>
class ListPool {
 public:
  using List = std::vector<T>;

  // The most recently returned spare list, or a new empty one.
  static List* Use() {
    auto& spares = Spares();
    if (spares.empty()) {
      Owned().push_back(std::make_unique<List>());
      return Owned().back().get();
    }
    List* list = spares.back();
    spares.pop_back();
    return list;
  }
  // Empties the list (keeping its capacity) and keeps it for the next Use().
  static void Dispose(List* list) {
    if (list == nullptr) return;
    list->clear();
    Spares().push_back(list);
  }
  static size_t spareCount() { return Spares().size(); }

 private:
  static std::vector<List*>& Spares() {
    static std::vector<List*> items;
    return items;
  }
  static std::vector<std::unique_ptr<List>>& Owned() {
    static std::vector<std::unique_ptr<List>> owned;
    return owned;
  }
};

}  // namespace SimpleTween::Private
