// Cost of one EventDispatcher::Send, and proof that it allocates nothing.
#include <benchmark/benchmark.h>

#include <vector>

#include "alloc_counter.h"
#include "foundation/event_dispatcher.h"
#include "foundation/game_events.h"

namespace {

// Adds up what it is sent, so each delivery has a result that is read after the loop.
struct Receiver {
  int total = 0;
  void OnLife(PlayerLifeChangedEvent e) { total += e.life; }
};

// No listener is added for this type, so sending it measures the lookup that finds nobody.
struct NeverRegisteredEvent {
  int value;
};

// Call it right after the loop, as the scope counts until it is read here. kAvgIterations divides
// by the iterations: 500 allocations over 1000 sends show as 0.5.
void ReportAllocations(benchmark::State& state, const AllocScope& scope) {
  state.counters["allocs_per_send"] =
      benchmark::Counter(static_cast<double>(scope.allocations()), benchmark::Counter::kAvgIterations);
}

void BM_SendToListeners(benchmark::State& state) {
  Zarn::EventDispatcher bus;
  std::vector<Receiver> receivers(static_cast<size_t>(state.range(0)));
  for (Receiver& r : receivers) bus.AddListener<PlayerLifeChangedEvent>(&r, &Receiver::OnLife);
  if (receivers.empty()) {
    // A list that exists but is empty, as after every listener was removed.
    Receiver r;
    bus.AddListener<PlayerLifeChangedEvent>(&r, &Receiver::OnLife);
    // Removed before r goes out of scope, so the bus keeps no pointer to it.
    bus.RemoveListener<PlayerLifeChangedEvent>(&r, &Receiver::OnLife);
  }
  // Opened after the registrations, whose allocations are not part of a send.
  AllocScope scope;
  int life = 0;
  for (auto _ : state) {
    // The mask keeps life within 0 to 7: the eighth send carries 0.
    bus.Send(PlayerLifeChangedEvent(++life & 7));
  }
  ReportAllocations(state, scope);
  for (const Receiver& r : receivers) benchmark::DoNotOptimize(r.total);
}
BENCHMARK(BM_SendToListeners)->Arg(0)->Arg(8);

void BM_SendNeverRegisteredType(benchmark::State& state) {
  Zarn::EventDispatcher bus;
  Receiver r;
  bus.AddListener<PlayerLifeChangedEvent>(&r, &Receiver::OnLife);
  AllocScope scope;
  int value = 0;
  for (auto _ : state) {
    bus.Send(NeverRegisteredEvent{++value});
  }
  ReportAllocations(state, scope);
}
BENCHMARK(BM_SendNeverRegisteredType);

}  // namespace
