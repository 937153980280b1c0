#include "engine/routines.h"

#include <deque>

#include "engine/time.h"

namespace engine {

namespace detail {
struct RoutineEntry {
  Handle<Component> owner;
  float remaining = 0;
  bool unscaled = false;
  std::function<void()> action;  // a wait
  std::function<bool()> step;    // a per-frame routine
  bool finished = false;
};

// A deque keeps references valid when a running routine adds another.
std::deque<RoutineEntry>& RoutineEntries() {
  static std::deque<RoutineEntry> entries;
  return entries;
}

// Called by the engine once per frame, after the update pass.
void RunRoutines() {
  auto& entries = RoutineEntries();
  size_t count = entries.size();  // routines added while running wait for the next frame
  for (size_t i = 0; i < count; ++i) {
    if (entries[i].finished) continue;
    if (!entries[i].owner) {
      entries[i].finished = true;
      continue;
    }
    if (entries[i].step) {
      if (!entries[i].step()) entries[i].finished = true;
      continue;
    }
    entries[i].remaining -= entries[i].unscaled ? Time::unscaledDeltaTime() : Time::deltaTime();
    if (entries[i].remaining <= 0) {
      entries[i].finished = true;
      std::function<void()> action = std::move(entries[i].action);
      action();
    }
  }
  std::erase_if(entries, [](const RoutineEntry& e) { return e.finished; });
}

void ClearRoutines() { RoutineEntries().clear(); }
}  // namespace detail

void Routines::InvokeAfter(Component& owner, float seconds, std::function<void()> action, bool unscaled) {
  detail::RoutineEntry entry;
  entry.owner = &owner;
  entry.remaining = seconds;
  entry.unscaled = unscaled;
  entry.action = std::move(action);
  detail::RoutineEntries().push_back(std::move(entry));
}

void Routines::Start(Component& owner, std::function<bool()> step) {
  detail::RoutineEntry entry;
  entry.owner = &owner;
  entry.step = std::move(step);
  detail::RoutineEntries().push_back(std::move(entry));
}

void Routines::StopAll(Component& owner) {
  for (auto& entry : detail::RoutineEntries()) {
    if (entry.owner.get() == &owner) entry.finished = true;
  }
}

int Routines::pendingCount() {
  int n = 0;
  for (const auto& entry : detail::RoutineEntries()) n += entry.finished ? 0 : 1;
  return n;
}

}  // namespace engine
