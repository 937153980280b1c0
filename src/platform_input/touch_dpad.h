#pragma once
// A four-way pad under one finger: reports the direction pressed when the finger lands, and a
// release of the old direction plus a press of the new one whenever the finger slides into
// another quarter. Near the centre (within deadZone of half its width) the direction is None.
#include "engine/component.h"
#include "engine/object.h"
#include "engine/signal.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_interfaces.h"
#include "foundation/geo.h"

class TouchDPad : public engine::Component,
                  public engine::IPointerDownHandler,
                  public engine::IPointerUpHandler,
                  public engine::IBeginDragHandler,
                  public engine::IDragHandler {
 public:
  engine::Signal<Zarn::Direction4> onDirectionPressed;
  engine::Signal<Zarn::Direction4> onDirectionReleased;
  engine::Handle<engine::Canvas> canvas;
  float deadZone = 0.3f;

  // The direction of a screen point (picture pixels) over this pad.
  Zarn::Direction4 DirectionOf(engine::Vec2 screenPosition) const;
  Zarn::Direction4 currentDirection() const { return _currentDirection; }

  void OnPointerDown(const engine::PointerEventData& eventData) override;
  void OnPointerUp(const engine::PointerEventData& eventData) override;
  void OnBeginDrag(const engine::PointerEventData&) override {}
  void OnDrag(const engine::PointerEventData& eventData) override;

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  bool _hasPointer = false;
  int _pointerId = -1;
  Zarn::Direction4 _currentDirection = Zarn::Direction4::None;
};
