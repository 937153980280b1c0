#pragma once
// UI event data and handler interfaces. A component receives an event by implementing the
// handler (multiple inheritance); the event goes to the first object, from the hit object
// upward, that has an enabled component implementing it (ExecuteEvents).
#include <vector>

#include "engine/camera.h"
#include "engine/game_object.h"
#include "engine/math.h"
#include "engine/object.h"

namespace engine {

class Canvas;
class Graphic;
class Collider2D;

// Four-way move direction of keyboard / pad navigation.
enum class MoveDirection { Left = 0, Up = 1, Right = 2, Down = 3, None = 4 };

// What the pointer is over: a UI graphic (topmost in draw order) or else a world collider.
struct RaycastResult {
  Handle<GameObject> gameObject;
  Handle<Graphic> graphic;      // set for UI hits
  Handle<Canvas> canvas;        // the graphic's canvas
  Handle<Collider2D> collider;  // set for world hits
  Handle<Camera> camera;        // the camera that saw a world hit (or the canvas's camera)
  Vec2 screenPosition;          // picture pixels
  Vec3 worldPosition;           // world point of a world hit; the screen point for UI hits
  bool isValid() const { return gameObject.get() != nullptr; }
  void Clear() { *this = RaycastResult(); }
};

class BaseEventData {
 public:
  virtual ~BaseEventData() = default;
  // A handler that consumed the event marks it used.
  bool used() const { return _used; }
  void Use() const { _used = true; }
  void Reset() const { _used = false; }

 private:
  mutable bool _used = false;
};

class PointerEventData : public BaseEventData {
 public:
  enum class InputButton { Left = 0, Right = 1, Middle = 2 };

  int pointerId = -1;  // -1/-2/-3: mouse left/right/middle; touches: the finger id
  Vec2 position;       // picture pixels, origin bottom-left
  Vec2 delta;          // since the previous frame
  Vec2 pressPosition;
  InputButton button = InputButton::Left;
  int clickCount = 0;
  double clickTime = 0;                // unscaled time of the last press
  Handle<GameObject> pointerEnter;     // object the pointer is over (what got enter)
  Handle<GameObject> pointerPress;     // object that took the press (down or click handler)
  Handle<GameObject> rawPointerPress;  // object hit at the press, handler or not
  Handle<GameObject> pointerDrag;      // object that takes the drag
  Handle<GameObject> lastPress;
  bool eligibleForClick = false;
  bool dragging = false;
  bool useDragThreshold = true;
  RaycastResult pointerCurrentRaycast;
  RaycastResult pointerPressRaycast;
  std::vector<Handle<GameObject>> hovered;  // objects that got enter and not yet exit

  bool IsPointerMoving() const { return delta.SqrLength() > 0; }
};

class AxisEventData : public BaseEventData {
 public:
  MoveDirection moveDir = MoveDirection::None;
  Vec2 moveVector;
};

class IPointerEnterHandler {
 public:
  virtual ~IPointerEnterHandler() = default;
  virtual void OnPointerEnter(const PointerEventData& eventData) = 0;
};
class IPointerExitHandler {
 public:
  virtual ~IPointerExitHandler() = default;
  virtual void OnPointerExit(const PointerEventData& eventData) = 0;
};
class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(const PointerEventData& eventData) = 0;
};
class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(const PointerEventData& eventData) = 0;
};
class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(const PointerEventData& eventData) = 0;
};
class IBeginDragHandler {
 public:
  virtual ~IBeginDragHandler() = default;
  virtual void OnBeginDrag(const PointerEventData& eventData) = 0;
};
class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  virtual void OnDrag(const PointerEventData& eventData) = 0;
};
class IEndDragHandler {
 public:
  virtual ~IEndDragHandler() = default;
  virtual void OnEndDrag(const PointerEventData& eventData) = 0;
};
class ISelectHandler {
 public:
  virtual ~ISelectHandler() = default;
  virtual void OnSelect(const BaseEventData& eventData) = 0;
};
class IDeselectHandler {
 public:
  virtual ~IDeselectHandler() = default;
  virtual void OnDeselect(const BaseEventData& eventData) = 0;
};
class ISubmitHandler {
 public:
  virtual ~ISubmitHandler() = default;
  virtual void OnSubmit(const BaseEventData& eventData) = 0;
};
class ICancelHandler {
 public:
  virtual ~ICancelHandler() = default;
  virtual void OnCancel(const BaseEventData& eventData) = 0;
};
class IMoveHandler {
 public:
  virtual ~IMoveHandler() = default;
  virtual void OnMove(const AxisEventData& eventData) = 0;
};

// Delivery of events to handler components.
class ExecuteEvents {
 public:
  // Calls `call(handler)` on every enabled component of `target` implementing Handler; true if
  // there was one.
  template <class Handler, class F>
  static bool Execute(GameObject* target, F&& call) {
    if (target == nullptr || !target->activeInHierarchy()) return false;
    bool any = false;
    // Re-read the count: a handler may add components. It may also destroy the object at once.
    const Handle<GameObject> alive(target);
    for (int i = 0; i < target->componentCount(); ++i) {
      Component* c = target->component(i);
      if (!c->isActiveAndEnabled()) continue;
      if (auto* h = dynamic_cast<Handler*>(c)) {
        call(*h);
        any = true;
        if (alive.get() == nullptr) break;
      }
    }
    return any;
  }

  // The first object from `target` upward with an enabled Handler component, or nullptr.
  template <class Handler>
  static GameObject* GetEventHandler(GameObject* target) {
    for (GameObject* o = target; o != nullptr; o = o->parent()) {
      if (CanHandle<Handler>(o)) return o;
    }
    return nullptr;
  }

  // Execute on GetEventHandler<Handler>(target); returns the object that handled it.
  template <class Handler, class F>
  static GameObject* ExecuteHierarchy(GameObject* target, F&& call) {
    GameObject* handler = GetEventHandler<Handler>(target);
    if (handler == nullptr) return nullptr;
    const Handle<GameObject> alive(handler);
    Execute<Handler>(handler, call);
    return alive.get();  // null when the handler destroyed its object
  }

  template <class Handler>
  static bool CanHandle(const GameObject* o) {
    if (o == nullptr || !o->activeInHierarchy()) return false;
    for (int i = 0; i < o->componentCount(); ++i) {
      Component* c = o->component(i);
      if (c->isActiveAndEnabled() && dynamic_cast<Handler*>(c) != nullptr) return true;
    }
    return false;
  }
};

}  // namespace engine
