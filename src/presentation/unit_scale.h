#pragma once
// Keeps an object under a UI canvas at one world unit per canvas unit of its reference canvas,
// whatever the canvas scaling above it: its local scale is corrected every frame.
#include "engine/component.h"
#include "engine/object.h"
#include "engine/ui/canvas.h"

class UnitScale : public engine::Component {
 public:
  // Default: the root canvas of the canvas on this object (a canvas is added when missing).
  engine::Handle<engine::Canvas> referenceCanvas;

  // The world scale wanted for a canvas; 0 when its render mode asks for none.
  static float WantedScale(const engine::Canvas& canvas);
  void Apply();

 protected:
  void Awake() override;
  void Update() override { Apply(); }

 private:
  engine::Handle<engine::Canvas> _canvas;
};
