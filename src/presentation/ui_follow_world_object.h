#pragma once
// Pins a UI element over a world object: every frame, after the updates that move things, its
// anchored position becomes the object's place in the main camera's view, in its root canvas's
// units.
#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/object.h"
#include "engine/ui/canvas.h"

class UIFollowWorldObject : public engine::Component {
 public:
  engine::Handle<engine::GameObject> worldTarget;

  void Follow();

 protected:
  void LateUpdate() override { Follow(); }

 private:
  engine::Handle<engine::Canvas> _canvas;
};
