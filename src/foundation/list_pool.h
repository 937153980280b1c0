#pragma once
// Pools of reusable lists and queues, so short loops that need a temporary container allocate
// nothing once the pool is warm. Use() hands out an empty container; Dispose() takes it back.
#include <deque>
#include <memory>
#include <vector>

namespace Zarn {

template <class T>
class ListPool {
 public:
  using List = std::vector<T>;

  // The most recently returned spare list, or a new one.
  static std::unique_ptr<List> Use() {
    auto& spares = Spares();
    if (spares.empty()) return std::make_unique<List>();
    std::unique_ptr<List> list = std::move(spares.back());
    spares.pop_back();
    return list;
  }
  // Empties the list (keeping its capacity) and keeps it for the next Use().
  static void Dispose(std::unique_ptr<List> list) {
    if (!list) return;
    list->clear();
    Spares().push_back(std::move(list));
  }
  static size_t spareCount() { return Spares().size(); }

 private:
  static std::vector<std::unique_ptr<List>>& Spares() {
    static std::vector<std::unique_ptr<List>> spares;
    return spares;
  }
};

template <class T>
class QueuePool {
 public:
  using Queue = std::deque<T>;

  static std::unique_ptr<Queue> Use() {
    auto& spares = Spares();
    if (spares.empty()) return std::make_unique<Queue>();
    std::unique_ptr<Queue> queue = std::move(spares.back());
    spares.pop_back();
    return queue;
  }
  static void Dispose(std::unique_ptr<Queue> queue) {
    if (!queue) return;
    queue->clear();
    Spares().push_back(std::move(queue));
  }
  static size_t spareCount() { return Spares().size(); }

 private:
  static std::vector<std::unique_ptr<Queue>>& Spares() {
    static std::vector<std::unique_ptr<Queue>> spares;
    return spares;
  }
};

// A list borrowed from ListPool<T> for the current scope.
template <class T>
class PooledList {
 public:
  PooledList() : _list(ListPool<T>::Use()) {}
  ~PooledList() { ListPool<T>::Dispose(std::move(_list)); }
  PooledList(const PooledList&) = delete;
  PooledList& operator=(const PooledList&) = delete;

  std::vector<T>& operator*() { return *_list; }
  std::vector<T>* operator->() { return _list.get(); }
  std::vector<T>& get() { return *_list; }

 private:
  std::unique_ptr<std::vector<T>> _list;
};

}  // namespace Zarn
