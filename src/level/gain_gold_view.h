#pragma once
// The gold won, counted up from 0 one coin per COUNTER_TIME_STEP with a coin sound each step.
#include "engine/object.h"
#include "foundation/garbage_free_text.h"
#include "presentation/view.h"

class GainGoldView : public View {
 public:
  static constexpr float COUNTER_TIME_STEP = 0.08f;

  engine::Handle<GarbageFreeText> counter;

  void Play(int endValue);
  bool IsCounting() const { return _counting; }
  int value() const { return _value; }

 protected:
  void Update() override;

 private:
  bool _counting = false;
  int _value = 0;
  int _end = 0;
  float _elapsed = 0;
};
