// The input manager's frame update with every action bound, one pad connected and deflected,
// one input source and a mode listener: the first thing the game does every frame.
#include <benchmark/benchmark.h>

#include "alloc_counter.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "game/game.h"
#include "toolkit/input_manager.h"

namespace {

// Holds one action down for good and never reports a fresh press, so the manager has an outside
// source with a real answer to ask every frame.
class HeldSource : public Zarn::IInputSource<InputAction> {
 public:
  bool GetKeyDown(InputAction) override { return false; }
  bool GetKey(InputAction action) override { return action == InputAction::NAVIGATION_NEXT; }
};

struct ModeListener {
  int calls = 0;
  void OnChange(bool) { ++calls; }
};

// With argument 0 the pad is connected but left at rest while two keyboard keys are held; with 1
// its stick is tilted and A is held as well. The injector is driven through static calls, so it is
// reset at both ends to keep held keys and the pad from leaking into the next run.
void BM_InputManagerFrame(benchmark::State& state) {
  const bool padMode = state.range(0) != 0;
  engine::Engine engine;
  engine::InputInjector::Reset();
  Zarn::InputManager<InputAction> inputs;
  Game::BindDefaultInputs(inputs);
  // The rest bound too, so every binding is walked.
  inputs.AddKey(InputAction::NAVIGATION_PREVIOUS, engine::KeyCode::PageUp, Zarn::PadKeyCode::Back);
  inputs.AddKey(InputAction::NAVIGATION_NEXT, engine::KeyCode::PageDown, Zarn::PadKeyCode::X);
  inputs.AddKey(InputAction::NONE, engine::KeyCode::F12);
  HeldSource source;
  inputs.RegisterInputSource(&source);
  ModeListener listener;
  inputs.AddInputDeviceChangeHandler({&listener, &ModeListener::OnChange});
  engine::InputInjector::PadConnect(0, "Bench pad");
  engine::InputInjector::KeyDown(engine::KeyCode::RightArrow);
  engine::InputInjector::KeyDown(engine::KeyCode::Return);
  if (padMode) {
    engine::InputInjector::SetPadAxis(0, engine::PadAxis::LeftX, 0.8f);
    engine::InputInjector::SetPadButton(0, engine::PadButton::A, true);
  }
  bool first = false;
  // Four untimed frames take in the new presses and the change of device, so the timed frames see
  // inputs that are simply held.
  for (int i = 0; i < 4; ++i) {
    engine::InputInjector::BeginFrame();
    inputs.Update(1.0f / 60);
    inputs.GetActionRepeated(InputAction::UI_OK, first);
  }
  uint64_t allocations = 0;
  for (auto _ : state) {
    engine::InputInjector::BeginFrame();
    // Opened after BeginFrame, so the injector's own allocations are left out, although its time
    // is measured.
    AllocScope scope;
    inputs.Update(1.0f / 60);
    benchmark::DoNotOptimize(inputs.GetActionRepeated(InputAction::UI_OK, first));
    benchmark::DoNotOptimize(inputs.GetMove4DirectionRepeated(first));
    allocations += scope.allocations();
  }
  state.counters["allocs/frame"] =
      benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
  // Read back from the manager, not copied from the argument, so the report shows which mode was
  // really measured.
  state.counters["padMode"] = inputs.IsMouseAndKeyboard() ? 0 : 1;
  engine::InputInjector::Reset();
}
BENCHMARK(BM_InputManagerFrame)->Arg(0)->Arg(1)->Unit(benchmark::kNanosecond);

}  // namespace
