/*
 * Keeps the visual state of a control and moves the selection between controls. Event handlers
 * record pointer and selection flags, currentSelectionState reduces them to one state, and
 * DoStateTransition turns that into a tint which Update fades in. Enabled controls register in a
 * shared list, which automatic navigation searches for the best neighbour. Selection itself
 * belongs to the EventSystem: Select and Navigate ask it for a change, and _hasSelection follows
 * through OnSelect and OnDeselect.
 */
#include "engine/ui/selectable.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/game_object.h"
#include "engine/time.h"
#include "engine/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"

namespace engine {

namespace {

// A function-local static is built on first use, so it exists before the first OnEnable adds to
// it. It holds raw pointers, which is why OnDisable has to take each one out again.
std::vector<Selectable*>& EnabledSelectables() {
  static std::vector<Selectable*> selectables;
  return selectables;
}

// Turns counterclockwise for positive angles: (0, 1) by 90 degrees becomes (-1, 0).
Vec2 Rotate(Vec2 v, float degrees) {
  float r = degrees * kPi / 180.0f;
  float c = std::cos(r), s = std::sin(r);
  return {c * v.x - s * v.y, s * v.x + c * v.y};
}

// Where a ray from the rectangle's centre along `dir` leaves the rectangle (local space).
Vec2 PointOnRectEdge(const Rect& rect, Vec2 dir) {
  // Scaling the larger component to 1 puts the point on the border. In a 200 by 50 rectangle, (0,
  // 1) lands 25 above the centre and (1, 0.5) lands 100 right and 12.5 up. A zero direction
  // returns the centre and avoids dividing by zero.
  float m = std::max(std::fabs(dir.x), std::fabs(dir.y));
  if (m <= 0) return rect.center();
  dir = dir / m;
  return rect.center() + Vec2::Scale(rect.size(), dir * 0.5f);
}

}  // namespace

const std::vector<Selectable*>& Selectable::allSelectables() { return EnabledSelectables(); }

void Selectable::SetInteractable(bool interactable) {
  if (_interactable == interactable) return;
  _interactable = interactable;
  if (!interactable) {
    EventSystem* system = EventSystem::current();
    if (system != nullptr && system->currentSelectedGameObject() == &gameObject())
      system->SetSelectedGameObject(nullptr);
  }
  EvaluateAndTransitionToSelectionState();
}

// Says nothing about the component being enabled; Navigate and OnMove check that separately.
bool Selectable::IsInteractable() const { return _interactable && CanvasGroup::IsInteractable(gameObject()); }

void Selectable::SetTransition(Transition transition) {
  _transition = transition;
  if (isActiveAndEnabled()) DoStateTransition(currentSelectionState(), true);
}

void Selectable::SetColors(const ColorBlock& colors) {
  _colors = colors;
  if (isActiveAndEnabled()) DoStateTransition(currentSelectionState(), true);
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
  _targetGraphic = graphic;
  _baseColor = graphic != nullptr ? graphic->color() : Color::White();
  // A running fade was computed from the previous graphic's colours, so it must not carry on into
  // the new one.
  _fading = false;
  if (isActiveAndEnabled()) DoStateTransition(currentSelectionState(), true);
}

// The order of the tests is the priority. A selected control under the pointer shows Selected, not
// Highlighted, and a disabled one ignores every other flag.
Selectable::SelectionState Selectable::currentSelectionState() const {
  if (!IsInteractable()) return SelectionState::Disabled;
  if (_isPointerDown) return SelectionState::Pressed;
  if (_hasSelection) return SelectionState::Selected;
  if (_isPointerInside) return SelectionState::Highlighted;
  return SelectionState::Normal;
}

void Selectable::DoStateTransition(SelectionState state, bool instant) {
  // Recorded before the early return, so a control without a tint or graphic does not look changed
  // to Update on every frame.
  _lastState = state;
  Graphic* graphic = _targetGraphic.get();
  if (_transition != Transition::ColorTint || graphic == nullptr) return;
  Color tint;
  switch (state) {
    case SelectionState::Normal:
      tint = _colors.normalColor;
      break;
    case SelectionState::Highlighted:
      tint = _colors.highlightedColor;
      break;
    case SelectionState::Pressed:
      tint = _colors.pressedColor;
      break;
    case SelectionState::Selected:
      tint = _colors.selectedColor;
      break;
    case SelectionState::Disabled:
      tint = _colors.disabledColor;
      break;
  }
  float m = _colors.colorMultiplier;
  // Tints start from the stored base colour, not the displayed one, so repeated transitions do not
  // darken it step by step. Clamping comes before the product: a pressed 0.78 with multiplier 2
  // gives 1, and a base of 0.5 then stays 0.5.
  Color target = _baseColor * Color(Clamp01(tint.r * m), Clamp01(tint.g * m), Clamp01(tint.b * m), Clamp01(tint.a * m));
  if (instant || _colors.fadeDuration <= 0) {
    // Without this, a fade still in progress would overwrite the colour at the next Update.
    _fading = false;
    graphic->SetColor(target);
    return;
  }
  // Starting from the colour on screen lets a fade that interrupts another continue without a
  // jump.
  _fadeFrom = graphic->color();
  _fadeTo = target;
  _fadeElapsed = 0;
  _fadeDuration = _colors.fadeDuration;
  _fading = true;
}

void Selectable::EvaluateAndTransitionToSelectionState() {
  // Handlers may set flags while the control is disabled; OnEnable works out the state afresh.
  if (!isActiveAndEnabled()) return;
  DoStateTransition(currentSelectionState(), false);
}

void Selectable::OnEnable() {
  EnabledSelectables().push_back(this);
  EventSystem* system = EventSystem::current();
  // The object may have become selected while this component was disabled, so the flag is read
  // from the event system instead of waiting for OnSelect.
  _hasSelection = system != nullptr && system->currentSelectedGameObject() == &gameObject();
  DoStateTransition(currentSelectionState(), true);
}

void Selectable::OnDisable() {
  std::erase(EnabledSelectables(), this);
  _isPointerInside = false;
  _isPointerDown = false;
  _hasSelection = false;
  // Normal is passed directly, because currentSelectionState would give Disabled for a
  // non-interactable control and leave that tint on the graphic.
  DoStateTransition(SelectionState::Normal, true);
}

void Selectable::Update() {
  // Canvas groups change interactability without telling anyone.
  if (SelectionState state = currentSelectionState(); state != _lastState) DoStateTransition(state, false);
  if (!_fading) return;
  Graphic* graphic = _targetGraphic.get();
  if (graphic == nullptr) {
    _fading = false;
    return;
  }
  // Unscaled time keeps fades running while game time is slowed or stopped. With a duration of 0.1
  // s, 0.025 s in gives t = 0.25; the step that reaches 1 writes the exact target before the fade
  // ends.
  _fadeElapsed += Time::unscaledDeltaTime();
  float t = _fadeDuration > 0 ? Clamp01(_fadeElapsed / _fadeDuration) : 1;
  graphic->SetColor(Color::Lerp(_fadeFrom, _fadeTo, t));
  if (t >= 1) _fading = false;
}

Selectable* Selectable::FindSelectableOnUp() const {
  if (_navigation.mode == Navigation::Mode::Explicit) return _navigation.selectOnUp.get();
  // Automatic directions turn with the control: one rotated by 90 degrees looks for its "up"
  // neighbour along world -x.
  if (_navigation.mode == Navigation::Mode::Automatic) return FindSelectable(Rotate({0, 1}, transform().rotation()));
  return nullptr;
}
Selectable* Selectable::FindSelectableOnDown() const {
  if (_navigation.mode == Navigation::Mode::Explicit) return _navigation.selectOnDown.get();
  if (_navigation.mode == Navigation::Mode::Automatic) return FindSelectable(Rotate({0, -1}, transform().rotation()));
  return nullptr;
}
Selectable* Selectable::FindSelectableOnLeft() const {
  if (_navigation.mode == Navigation::Mode::Explicit) return _navigation.selectOnLeft.get();
  if (_navigation.mode == Navigation::Mode::Automatic) return FindSelectable(Rotate({-1, 0}, transform().rotation()));
  return nullptr;
}
Selectable* Selectable::FindSelectableOnRight() const {
  if (_navigation.mode == Navigation::Mode::Explicit) return _navigation.selectOnRight.get();
  if (_navigation.mode == Navigation::Mode::Automatic) return FindSelectable(Rotate({1, 0}, transform().rotation()));
  return nullptr;
}

// Candidates are measured at the middle of their rectangle; the transform position is used only
// when there is no rectangle.
Vec2 Selectable::WorldCenter() const {
  const Transform& t = transform();
  if (!t.isRect()) return t.position().xy();
  return t.TransformPoint(Vec3(t.rect().center())).xy();
}

Selectable* Selectable::FindSelectable(Vec2 direction) const {
  float length = direction.Length();
  if (length <= 0) return nullptr;
  Vec2 dir = direction / length;
  const Transform& t = transform();
  Vec2 from = t.position().xy();
  if (t.isRect()) {
    // The rectangle is in local space, so the direction is taken there and the edge point brought
    // back to world space. Starting at the edge keeps a large control's own size out of the
    // distances.
    Vec2 localDir = t.worldToLocal().ApplyVector(dir);
    from = t.TransformPoint(Vec3(PointOnRectEdge(t.rect(), localDir))).xy();
  }
  // Score = cos(angle) / distance: the nearest candidate roughly that way wins.
  float bestScore = -std::numeric_limits<float>::infinity();
  Selectable* best = nullptr;
  for (Selectable* s : EnabledSelectables()) {
    if (s == this || !s->IsInteractable() || s->_navigation.mode == Navigation::Mode::None) continue;
    Vec2 v = s->WorldCenter() - from;
    float dot = dir.x * v.x + dir.y * v.y;
    // Drops candidates behind or exactly sideways. It also excludes a zero offset, which would
    // make the division below 0 / 0.
    if (dot <= 0) continue;
    // Going right, a candidate at (100, 0) scores 0.01 and one at (60, 60) about 0.0083, so the
    // straight one wins although it is farther. At (40, 40) the diagonal one scores 0.0125 and
    // wins. Ties keep the control enabled earlier.
    float score = dot / v.SqrLength();
    if (score > bestScore) {
      bestScore = score;
      best = s;
    }
  }
  return best;
}

void Selectable::Select() {
  if (EventSystem* system = EventSystem::current()) system->SetSelectedGameObject(&gameObject());
}

void Selectable::Navigate(Selectable* target) {
  // With no usable target the current selection stays as it is.
  if (target == nullptr || !target->isActiveAndEnabled()) return;
  if (EventSystem* system = EventSystem::current()) system->SetSelectedGameObject(&target->gameObject());
}

void Selectable::OnPointerEnter(const PointerEventData& /*eventData*/) {
  _isPointerInside = true;
  EvaluateAndTransitionToSelectionState();
}

void Selectable::OnPointerExit(const PointerEventData& /*eventData*/) {
  _isPointerInside = false;
  EvaluateAndTransitionToSelectionState();
}

void Selectable::OnPointerDown(const PointerEventData& eventData) {
  if (eventData.button != PointerEventData::InputButton::Left) return;
  // Controls with navigation mode None react to the press without taking the selection.
  if (IsInteractable() && _navigation.mode != Navigation::Mode::None) Select();
  // Set even when the control is not interactable; the state stays Disabled, but turns to Pressed
  // if it becomes interactable while still held.
  _isPointerDown = true;
  EvaluateAndTransitionToSelectionState();
}

void Selectable::OnPointerUp(const PointerEventData& eventData) {
  if (eventData.button != PointerEventData::InputButton::Left) return;
  _isPointerDown = false;
  EvaluateAndTransitionToSelectionState();
}

void Selectable::OnSelect(const BaseEventData& /*eventData*/) {
  _hasSelection = true;
  EvaluateAndTransitionToSelectionState();
}

void Selectable::OnDeselect(const BaseEventData& /*eventData*/) {
  _hasSelection = false;
  EvaluateAndTransitionToSelectionState();
}

Selectable* Selectable::FindSelectableOn(MoveDirection direction) const {
  switch (direction) {
    case MoveDirection::Up:
      return FindSelectableOnUp();
    case MoveDirection::Down:
      return FindSelectableOnDown();
    case MoveDirection::Left:
      return FindSelectableOnLeft();
    case MoveDirection::Right:
      return FindSelectableOnRight();
    case MoveDirection::None:
      break;
  }
  return nullptr;
}

void Selectable::OnMove(const AxisEventData& eventData) {
  // An explicit link may lead to a control that is disabled for now: moving goes on past it the
  // same way, so a menu never parks the selection on an entry that cannot be pressed.
  Selectable* target = FindSelectableOn(eventData.moveDir);
  // Links can form a loop that does not pass through this control, such as two disabled entries
  // pointing at each other. Capping the steps at the number of enabled controls ends the walk.
  const size_t limit = allSelectables().size();
  for (size_t steps = 0; target != nullptr && target != this && steps < limit; ++steps) {
    // From Start, with Load not interactable and linked down to Quit, Down steps over Load and
    // stops at Quit. An inactive target also ends the walk, and Navigate then refuses it.
    if (target->IsInteractable() || !target->isActiveAndEnabled()) break;
    target = target->FindSelectableOn(eventData.moveDir);
  }
  // Covers a walk that came back here or ended on a control that cannot be used, including one cut
  // off by the limit.
  if (target == this || (target != nullptr && !target->IsInteractable())) return;
  Navigate(target);
}

}  // namespace engine
