/*
 * Keeps posted callbacks in one shared list and runs them batch by batch in posting order.
 */
#include "engine/main_thread_queue.h"

#include <utility>

namespace engine {

namespace {
std::vector<std::function<void()>>& Pending() {
  static std::vector<std::function<void()>> pending;
  return pending;
}
}  // namespace

void MainThreadQueue::Post(std::function<void()> work) { Pending().push_back(std::move(work)); }

void MainThreadQueue::RunPending() {
  if (Pending().empty()) return;
  std::vector<std::function<void()>> batch;
  // Swapping empties the shared list first, so a callback may Post without disturbing the loop.
  batch.swap(Pending());
  for (auto& work : batch) work();
}

bool MainThreadQueue::HasPending() { return !Pending().empty(); }

void MainThreadQueue::Clear() { Pending().clear(); }

}  // namespace engine
