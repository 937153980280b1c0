#pragma once
// Keeps an orthographic camera's view inside a box (the map's bounds): after all frame updates
// the camera's x and y are clamped so that the visible area never leaves [min, max]. A box
// smaller than the view on an axis leaves an empty range there: the camera then sits on the
// lower bound when it is below it and on the upper bound otherwise.
#include "engine/camera.h"
#include "engine/component.h"
#include "engine/math.h"
#include "engine/object.h"

class CameraConstraintInsideBox : public engine::Component {
 public:
  engine::Handle<engine::Camera> target;
  engine::Vec2 min{-100, -100};
  engine::Vec2 max{100, 100};

  void Constrain();

 protected:
  void LateUpdate() override { Constrain(); }
};
