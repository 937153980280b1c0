/*
 * Turns a frame of touch, mouse and axis state into calls on UI event handlers. Process handles
 * touches first, falls back to the mouse when there are none, then sends a move and, if no handler
 * used it, submit and cancel. Both pointer paths look up a slot of pointer data, raycast, and pass
 * that data through hover, press, release and drag steps. The slot carries hover, press and drag
 * state between frames, so a release can be matched with its press. Handlers may destroy objects,
 * so the data holds handles that are read again after calls.
 */
#include "engine/ui/input_module.h"

#include <cmath>
#include <limits>

#include "engine/input/input.h"
#include "engine/time.h"
#include "engine/ui/event_system.h"

namespace engine {

namespace {
constexpr size_t kPointerSlots = 16;  // 3 mouse buttons + kMaxTouches, with room to spare
// Compilation stops if kMaxTouches grows beyond 13, since 3 + 13 fills the 16 slots.
static_assert(kPointerSlots >= 3 + kMaxTouches);
}  // namespace

// ---- BaseInputModule ----

EventSystem* BaseInputModule::eventSystem() const { return GetComponent<EventSystem>(); }

MoveDirection BaseInputModule::DetermineMoveDirection(float x, float y, float deadZone) {
  if (x * x + y * y < deadZone * deadZone) return MoveDirection::None;
  if (std::fabs(x) > std::fabs(y)) return x > 0 ? MoveDirection::Right : MoveDirection::Left;
  return y > 0 ? MoveDirection::Up : MoveDirection::Down;
}

// Climbs from a and, at each step, scans the whole chain of b, so the first match is the one
// closest to a. A null argument or two separate trees give nullptr, which callers treat as "walk
// to the very top".
GameObject* BaseInputModule::FindCommonRoot(GameObject* a, GameObject* b) {
  for (GameObject* x = a; x != nullptr; x = x->parent()) {
    for (GameObject* y = b; y != nullptr; y = y->parent()) {
      if (x == y) return x;
    }
  }
  return nullptr;
}

void BaseInputModule::HandlePointerExitAndEnter(PointerEventData& data, GameObject* newEnterTarget) {
  GameObject* currentEnter = data.pointerEnter.get();
  // With no old or no new target there is no shared ancestor to spare, so everything in hovered
  // gets an exit. The list is used instead of the parent chain because it still reaches surviving
  // ancestors when the entered object itself is gone.
  if (newEnterTarget == nullptr || currentEnter == nullptr) {
    for (size_t i = 0; i < data.hovered.size(); ++i) {
      ExecuteEvents::Execute<IPointerExitHandler>(data.hovered[i].get(),
                                                  [&](IPointerExitHandler& h) { h.OnPointerExit(data); });
    }
    data.hovered.clear();
    if (newEnterTarget == nullptr) {
      data.pointerEnter = nullptr;
      return;
    }
  }
  // ProcessMove comes here every frame, so a pointer resting on the same object must send nothing.
  if (currentEnter == newEnterTarget) return;
  // Ancestors shared by both targets stay hovered and hear nothing. Moving from Panel/Row/Button
  // to Panel/Label exits Button and Row, then enters Label, while Panel is left alone.
  GameObject* commonRoot = FindCommonRoot(currentEnter, newEnterTarget);
  const Handle<GameObject> entered(newEnterTarget);
  // A handler may destroy its object at once (and its parents with it): the walk up re-reads
  // each object through its handle and stops where the chain is gone.
  for (GameObject* t = currentEnter; t != nullptr && t != commonRoot;) {
    const Handle<GameObject> step(t);
    ExecuteEvents::Execute<IPointerExitHandler>(t, [&](IPointerExitHandler& h) { h.OnPointerExit(data); });
    // Also drops entries whose objects died during the handler, so hovered does not collect dead
    // handles.
    std::erase_if(data.hovered, [t](const Handle<GameObject>& h) { return h.get() == t || h.get() == nullptr; });
    t = step.get() != nullptr ? step.get()->parent() : nullptr;
  }
  newEnterTarget = entered.get();  // an exit handler may have destroyed it
  // Set before the enter calls, so a handler that reads the data already sees the new target.
  data.pointerEnter = newEnterTarget;
  for (GameObject* t = newEnterTarget; t != nullptr && t != commonRoot;) {
    const Handle<GameObject> step(t);
    ExecuteEvents::Execute<IPointerEnterHandler>(t, [&](IPointerEnterHandler& h) { h.OnPointerEnter(data); });
    // An object destroyed by its own enter handler is not recorded as hovered, and its parent can
    // no longer be reached from it.
    if (step.get() == nullptr) break;
    data.hovered.emplace_back(t);
    t = t->parent();
  }
}

// ---- PointerInputModule ----

PointerInputModule::PointerInputModule() {
  // The vector keeps this size for good, which keeps references to slot data valid:
  // ProcessMouseButton holds two of them at once.
  _pointers.resize(kPointerSlots);
  for (Slot& s : _pointers) s.data.hovered.reserve(8);
}

PointerEventData& PointerInputModule::GetOrCreatePointerData(int pointerId, bool* created) {
  *created = false;
  // All slots are searched for the id before a free one is chosen; taking the first free slot
  // straight away could give one pointer two records.
  for (Slot& s : _pointers) {
    if (s.inUse && s.data.pointerId == pointerId) return s.data;
  }
  *created = true;
  Slot* free = &_pointers.back();  // cannot run out (see kPointerSlots); reuse the last if it did
  for (Slot& s : _pointers) {
    if (!s.inUse) {
      free = &s;
      break;
    }
  }
  // Keep the hovered list's storage across reuse.
  std::vector<Handle<GameObject>> hovered;
  // Assigning fresh data would replace the vector and its reserved buffer, so the buffer is moved
  // out first and swapped back in empty.
  hovered.swap(free->data.hovered);
  hovered.clear();
  free->data = PointerEventData();
  free->data.hovered.swap(hovered);
  free->data.pointerId = pointerId;
  free->inUse = true;
  return free->data;
}

// Only frees the slot. Its data stays until the slot is claimed again and no exits are sent, so
// hover must be ended first, as ProcessRelease does for a touch.
void PointerInputModule::RemovePointerData(int pointerId) {
  for (Slot& s : _pointers) {
    if (s.inUse && s.data.pointerId == pointerId) s.inUse = false;
  }
}

// Unlike GetOrCreatePointerData this does not claim a slot, so asking about an unknown id changes
// nothing. The result describes that pointer only until its slot is given up and reused.
const PointerEventData* PointerInputModule::GetPointerData(int pointerId) const {
  for (const Slot& s : _pointers) {
    if (s.inUse && s.data.pointerId == pointerId) return &s.data;
  }
  return nullptr;
}

bool PointerInputModule::IsPointerOverGameObject(int pointerId) const {
  const PointerEventData* data = GetPointerData(pointerId);
  return data != nullptr && data->pointerEnter.get() != nullptr;
}

void PointerInputModule::ClearPointers() {
  for (Slot& s : _pointers) {
    if (!s.inUse) continue;
    // Exits go out while the slot is still marked in use, so a handler that asks for this
    // pointer's data can still find it.
    HandlePointerExitAndEnter(s.data, nullptr);
    s.inUse = false;
  }
}

void PointerInputModule::OnDisable() { ClearPointers(); }

void PointerInputModule::DeselectIfSelectionChanged(GameObject* currentOverGo) {
  EventSystem* system = eventSystem();
  if (system == nullptr) return;
  // The comparison is between select handlers, not raw hit objects. With A selected, pressing
  // selectable B clears A under either policy, while pressing something without a select handler
  // clears it only under WhenSelectionDiffers. Nothing selected and no handler found compare equal
  // and return early.
  GameObject* selectHandler = ExecuteEvents::GetEventHandler<ISelectHandler>(currentOverGo);
  if (selectHandler == system->currentSelectedGameObject()) return;
  if (pressClearsSelection == PressClearsSelection::WhenSelectionDiffers || selectHandler != nullptr) {
    system->SetSelectedGameObject(nullptr);
  }
}

// A handler may destroy what it stands on at once (a button that closes its screen): what the
// pointer is over and what it pressed are re-read through their handles after every call.
void PointerInputModule::ProcessPress(PointerEventData& data) {
  auto over = [&data] { return data.pointerCurrentRaycast.gameObject.get(); };
  data.eligibleForClick = true;
  data.delta = {};
  data.dragging = false;
  data.useDragThreshold = true;
  data.pressPosition = data.position;
  data.pointerPressRaycast = data.pointerCurrentRaycast;

  // Runs before the down event, because a Selectable selects itself in OnPointerDown and a later
  // clear would undo that.
  DeselectIfSelectionChanged(over());

  GameObject* newPressed = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
      over(), [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
  // An object that handles clicks but not presses still has to become pointerPress, or
  // ProcessRelease would have nothing to match the click against.
  if (newPressed == nullptr) newPressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over());

  double now = Time::unscaledTime();
  // The gap is measured from the previous press, as clickTime moves on each time. Presses on one
  // handler at 1.0, 1.2 and 1.4 s count 1, 2, 3, and one at 1.8 s starts again at 1. A press that
  // finds no handler stores a null lastPress and so breaks the series.
  if (newPressed != nullptr && newPressed == data.lastPress.get() && now - data.clickTime < kDoubleClickTime) {
    ++data.clickCount;
  } else {
    data.clickCount = 1;
  }
  data.clickTime = now;
  data.pointerPress = newPressed;
  data.rawPointerPress = over();
  data.lastPress = newPressed;
  data.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(over());
}

// Handlers run in the order up, click, end drag, and only then is hover brought up to date. The
// press and drag fields are cleared after the calls that depend on them, so those handlers still
// see them set.
void PointerInputModule::ProcessRelease(PointerEventData& data, bool isTouch) {
  auto over = [&data] { return data.pointerCurrentRaycast.gameObject.get(); };
  ExecuteEvents::Execute<IPointerUpHandler>(data.pointerPress.get(),
                                            [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
  GameObject* pressed = data.pointerPress.get();
  GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over());
  // A click needs the release to land on the same click handler as the press. Sliding off before
  // letting go, or a drag that cleared eligibleForClick, gives an up event without a click.
  if (pressed != nullptr && pressed == clickHandler && data.eligibleForClick) {
    ExecuteEvents::Execute<IPointerClickHandler>(pressed, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
  }
  data.eligibleForClick = false;
  data.pointerPress = nullptr;
  data.rawPointerPress = nullptr;
  if (GameObject* drag = data.pointerDrag.get(); drag != nullptr && data.dragging) {
    ExecuteEvents::Execute<IEndDragHandler>(drag, [&](IEndDragHandler& h) { h.OnEndDrag(data); });
  }
  data.dragging = false;
  data.pointerDrag = nullptr;
  if (isTouch) {
    // A lifted finger hovers nothing.
    HandlePointerExitAndEnter(data, nullptr);
  } else if (over() != data.pointerEnter.get()) {
    // Going through nullptr first exits the whole old chain and enters the whole new one, shared
    // ancestors included, unlike a single direct call.
    HandlePointerExitAndEnter(data, nullptr);
    HandlePointerExitAndEnter(data, over());
  }
}

void PointerInputModule::ProcessMove(PointerEventData& data) {
  HandlePointerExitAndEnter(data, data.pointerCurrentRaycast.gameObject.get());
}

void PointerInputModule::ProcessDrag(PointerEventData& data) {
  GameObject* drag = data.pointerDrag.get();
  if (!data.IsPointerMoving() || drag == nullptr) return;
  if (!data.dragging) {
    EventSystem* system = eventSystem();
    float threshold = system != nullptr ? system->pixelDragThreshold() : 10.0f;
    // Squared lengths avoid a root. With a threshold of 10, a press at (100, 100) becomes a drag
    // at (106, 108), as 36 + 64 reaches 100. Once dragging is set the distance no longer matters
    // until release.
    if (!data.useDragThreshold || (data.pressPosition - data.position).SqrLength() >= threshold * threshold) {
      ExecuteEvents::Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
      data.dragging = true;
    }
  }
  if (!data.dragging) return;
  // A drag takes the pointer over: the pressed object is released without a click.
  if (GameObject* pressed = data.pointerPress.get(); pressed != drag) {
    ExecuteEvents::Execute<IPointerUpHandler>(pressed, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    data.eligibleForClick = false;
    data.pointerPress = nullptr;
    data.rawPointerPress = nullptr;
  }
  ExecuteEvents::Execute<IDragHandler>(drag, [&](IDragHandler& h) { h.OnDrag(data); });
}

// ---- StandaloneInputModule ----

void StandaloneInputModule::OnEnable() {
  // Minus infinity puts the last move infinitely far back, so the first move after enabling passes
  // the repeat check at once.
  _prevActionTime = -std::numeric_limits<double>::infinity();
  _lastMoveVector = {};
  _consecutiveMoveCount = 0;
}

void StandaloneInputModule::Process() {
  EventSystem* system = eventSystem();
  if (system == nullptr) return;
  if (ignoreEventsWithoutFocus && !Input::hasFocus()) return;
  // Touches replace the mouse, which they also drive (see Input::mouseDrivenByTouch).
  if (!ProcessTouchEvents() && Input::mousePresent() && !Input::mouseDrivenByTouch()) ProcessMouseEvent();
  if (system->sendNavigationEvents()) {
    // Submit and cancel wait for a frame in which no handler used a move, so one frame does not
    // both navigate and activate.
    if (!SendMoveEventToSelectedObject()) SendSubmitEventToSelectedObject();
  }
}

bool StandaloneInputModule::ProcessTouchEvents() {
  int count = Input::touchCount();
  for (int i = 0; i < count; ++i) {
    const Touch& touch = Input::GetTouch(i);
    bool created = false;
    PointerEventData& data = GetOrCreatePointerData(touch.fingerId, &created);
    data.Reset();
    bool pressed = touch.phase == TouchPhase::Began;
    bool released = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
    // Must come before the position is overwritten. A new touch has no earlier position to
    // subtract, so its delta is zero instead of a jump from the origin.
    data.delta = created || pressed ? Vec2() : touch.position - data.position;
    data.position = touch.position;
    // Touches report the left button because handlers such as Selectable::OnPointerDown ignore the
    // others.
    data.button = PointerEventData::InputButton::Left;
    EventSystem::RaycastTopmost(data.position, data.pointerCurrentRaycast);
    if (pressed) {
      GameObject* over = data.pointerCurrentRaycast.gameObject.get();
      if (data.pointerEnter.get() != over) HandlePointerExitAndEnter(data, over);
      ProcessPress(data);
    }
    if (released) {
      if (touch.phase == TouchPhase::Canceled) data.eligibleForClick = false;  // no click for a cancelled touch
      ProcessRelease(data, true);
      RemovePointerData(touch.fingerId);
    } else {
      // For a touch that has just begun this usually changes nothing, as hover was set before the
      // press. It matters when a press handler destroyed the object under the finger.
      ProcessMove(data);
      ProcessDrag(data);
    }
  }
  return count > 0;
}

void StandaloneInputModule::ProcessMouseEvent() {
  Vec2 position = Input::mousePosition();
  bool created = false;
  PointerEventData& left = GetOrCreatePointerData(kMouseLeftId, &created);
  left.delta = created ? Vec2() : position - left.position;
  left.position = position;
  // One raycast serves all three buttons: the left pointer is updated here and ProcessMouseButton
  // copies its position and hit to the other two. It therefore has to run before those calls.
  EventSystem::RaycastTopmost(position, left.pointerCurrentRaycast);
  ProcessMouseButton(kMouseLeftId, 0, true);
  ProcessMouseButton(kMouseRightId, 1, false);
  ProcessMouseButton(kMouseMiddleId, 2, false);
}

void StandaloneInputModule::ProcessMouseButton(int pointerId, int button, bool withMove) {
  bool created = false;
  PointerEventData& left = GetOrCreatePointerData(kMouseLeftId, &created);
  PointerEventData& data = GetOrCreatePointerData(pointerId, &created);
  data.Reset();
  // The left pointer is already up to date. Running this for it would subtract its position from
  // itself and wipe out the delta.
  if (&data != &left) {
    data.delta = created ? Vec2() : left.position - data.position;
    data.position = left.position;
    data.pointerCurrentRaycast = left.pointerCurrentRaycast;
  }
  data.button = static_cast<PointerEventData::InputButton>(button);
  bool pressed = Input::GetMouseButtonDown(button);
  bool released = Input::GetMouseButtonUp(button);
  // Hover first: a pointer that arrives and presses in one frame enters before it presses.
  if (withMove) ProcessMove(data);
  if (pressed) ProcessPress(data);
  // Press and release are tested separately, so a click that starts and ends within one frame gets
  // both, in that order.
  if (released) ProcessRelease(data, false);
  ProcessDrag(data);
}

Vec2 StandaloneInputModule::GetRawMoveVector() {
  Vec2 move{Input::GetAxisRaw(horizontalAxis), Input::GetAxisRaw(verticalAxis)};
  // A fresh press moves at full strength at once, even through smoothing or a soft stick.
  if (Input::GetButtonDown(horizontalAxis)) {
    // A soft 0.2 on the frame of the press becomes 1 and clears the default dead zone of 0.6. An
    // exact 0 has no sign to follow and stays 0.
    if (move.x < 0) move.x = -1;
    if (move.x > 0) move.x = 1;
  }
  if (Input::GetButtonDown(verticalAxis)) {
    if (move.y < 0) move.y = -1;
    if (move.y > 0) move.y = 1;
  }
  return move;
}

bool StandaloneInputModule::SubmitPressed() { return Input::GetButtonDown(submitButton); }
bool StandaloneInputModule::CancelPressed() { return Input::GetButtonDown(cancelButton); }

GameObject* StandaloneInputModule::NavigationTarget() {
  EventSystem* system = eventSystem();
  if (system == nullptr) return nullptr;
  GameObject* selected = system->currentSelectedGameObject();
  if (selected == nullptr && reselectLastSelectedOnMove) {
    // The move brings the last selection back; it does not also move away from it.
    system->SetSelectedGameObject(system->lastSelectedGameObject());
    return nullptr;
  }
  return selected;
}

bool StandaloneInputModule::SendMoveEventToSelectedObject() {
  double now = Time::unscaledTime();
  Vec2 movement = GetRawMoveVector();
  if (std::fabs(movement.x) < 1e-6f && std::fabs(movement.y) < 1e-6f) {
    _consecutiveMoveCount = 0;
    return false;
  }
  // A dot product above zero means less than a quarter turn from the last move. A right-angle turn
  // or a reversal counts as a new direction and skips the long first delay.
  bool similarDir = movement.x * _lastMoveVector.x + movement.y * _lastMoveVector.y > 0;
  if (MovePressedThisFrame()) {
    // moves now
  } else if (similarDir && _consecutiveMoveCount == 1) {
    if (now <= _prevActionTime + repeatDelay) return false;  // first repeat waits longer
  } else if (inputActionsPerSecond > 0 && now <= _prevActionTime + 1.0 / inputActionsPerSecond) {
    return false;
  }
  AxisEventData data;
  data.moveVector = movement;
  data.moveDir = DetermineMoveDirection(movement.x, movement.y, moveDeadZone);
  if (data.moveDir == MoveDirection::None) {
    _consecutiveMoveCount = 0;
    return false;
  }
  ExecuteEvents::Execute<IMoveHandler>(NavigationTarget(), [&](IMoveHandler& h) { h.OnMove(data); });
  // Timing is recorded whether or not an object took the move, so bringing back the last selection
  // also uses up a step. A turn restarts the count, giving the new direction its own long first
  // delay.
  if (!similarDir) _consecutiveMoveCount = 0;
  ++_consecutiveMoveCount;
  _prevActionTime = now;
  _lastMoveVector = movement;
  return data.used();
}

bool StandaloneInputModule::SendSubmitEventToSelectedObject() {
  EventSystem* system = eventSystem();
  if (system == nullptr || system->currentSelectedGameObject() == nullptr) return false;
  BaseEventData data;
  if (SubmitPressed()) {
    ExecuteEvents::Execute<ISubmitHandler>(system->currentSelectedGameObject(),
                                           [&](ISubmitHandler& h) { h.OnSubmit(data); });
  }
  // The selection is read again because the submit handler may have changed it. Both events share
  // one data object, so use by either makes the result true.
  if (CancelPressed()) {
    ExecuteEvents::Execute<ICancelHandler>(system->currentSelectedGameObject(),
                                           [&](ICancelHandler& h) { h.OnCancel(data); });
  }
  return data.used();
}

}  // namespace engine
