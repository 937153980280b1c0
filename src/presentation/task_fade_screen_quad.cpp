/*
 * Turns elapsed time into a blend ratio and sends it to the fade quad, looked up anew in each
 * update.
 */
#include "presentation/task_fade_screen_quad.h"

#include "engine/math.h"
#include "presentation/quad_fade.h"

void Task_FadeScreenQuad::Setup(float duration_, float from_, float to_) {
  duration = duration_;
  from = from_;
  to = to_;
}

bool Task_FadeScreenQuad::Update(float dt) {
  time += dt;
  const float k = duration > 0 ? engine::Clamp01(time / duration) : 1.0f;
  // Fading from 1 to 0 over 2 seconds, time 0.5 gives k = 0.25 and a ratio of 0.75.
  _ratio = from + (to - from) * k;
  if (QuadFade* quad = QuadFade::Get()) quad->SetBlendRatio(_ratio);
  return duration <= time;
}
