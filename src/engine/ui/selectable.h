#pragma once
// A control that can be selected with keys, pad and pointer: navigation links to its
// neighbours, an interactable flag, and an optional colour tint of a target graphic by state.
// Subclasses extend the virtual handlers and call the base first.
#include <vector>

#include "engine/component.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/ui/event_interfaces.h"

namespace engine {

class Graphic;
class Selectable;

struct Navigation {
  enum class Mode { None = 0, Automatic = 1, Explicit = 2 };
  Mode mode = Mode::Automatic;
  // Explicit mode only: an empty link means "nothing that way" (no automatic fallback).
  Handle<Selectable> selectOnUp;
  Handle<Selectable> selectOnDown;
  Handle<Selectable> selectOnLeft;
  Handle<Selectable> selectOnRight;

  static Navigation DefaultNavigation() { return {}; }
};

// Tints multiplied with the target graphic's own colour (taken when the target is set).
struct ColorBlock {
  Color normalColor{1, 1, 1, 1};
  Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
  Color pressedColor{0.78f, 0.78f, 0.78f, 1};
  Color selectedColor{0.96f, 0.96f, 0.96f, 1};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
  float colorMultiplier = 1;
  float fadeDuration = 0.1f;  // seconds of unscaled time; 0 switches at once
};

class Selectable : public Component,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public ISelectHandler,
                   public IDeselectHandler,
                   public IMoveHandler {
 public:
  enum class Transition { None = 0, ColorTint = 1 };
  enum class SelectionState { Normal = 0, Highlighted = 1, Pressed = 2, Selected = 3, Disabled = 4 };

  // The enabled selectables, in the order they were enabled.
  static const std::vector<Selectable*>& allSelectables();

  bool interactable() const { return _interactable; }
  // Turning it off while selected clears the selection.
  void SetInteractable(bool interactable);
  // interactable and not under a non-interactable canvas group.
  virtual bool IsInteractable() const;

  const Navigation& navigation() const { return _navigation; }
  void SetNavigation(const Navigation& navigation) { _navigation = navigation; }

  Transition transition() const { return _transition; }
  void SetTransition(Transition transition);
  const ColorBlock& colors() const { return _colors; }
  void SetColors(const ColorBlock& colors);
  Graphic* targetGraphic() const { return _targetGraphic.get(); }
  void SetTargetGraphic(Graphic* graphic);

  // The neighbour that way: the explicit link, or in automatic mode the nearest interactable
  // selectable whose centre lies that way (nullptr when none).
  Selectable* FindSelectableOnUp() const;
  Selectable* FindSelectableOnDown() const;
  Selectable* FindSelectableOnLeft() const;
  Selectable* FindSelectableOnRight() const;
  Selectable* FindSelectableOn(MoveDirection direction) const;
  // Nearest in a world-space direction, whatever the navigation mode.
  Selectable* FindSelectable(Vec2 direction) const;

  // Makes this the current event system's selected object.
  void Select();
  bool isSelected() const { return _hasSelection; }
  SelectionState currentSelectionState() const;

  void OnPointerEnter(const PointerEventData& eventData) override;
  void OnPointerExit(const PointerEventData& eventData) override;
  void OnPointerDown(const PointerEventData& eventData) override;
  void OnPointerUp(const PointerEventData& eventData) override;
  void OnSelect(const BaseEventData& eventData) override;
  void OnDeselect(const BaseEventData& eventData) override;
  void OnMove(const AxisEventData& eventData) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  // Applies the tint for `state` (instantly or with the fade).
  virtual void DoStateTransition(SelectionState state, bool instant);
  void EvaluateAndTransitionToSelectionState();
  bool isPointerInside() const { return _isPointerInside; }
  bool isPointerDown() const { return _isPointerDown; }

 private:
  void Navigate(Selectable* target);
  Vec2 WorldCenter() const;

  bool _interactable = true;
  Navigation _navigation;
  Transition _transition = Transition::ColorTint;
  ColorBlock _colors;
  Handle<Graphic> _targetGraphic;
  Color _baseColor = Color::White();
  bool _isPointerInside = false;
  bool _isPointerDown = false;
  bool _hasSelection = false;
  // Tint fade.
  Color _fadeFrom = Color::White();
  Color _fadeTo = Color::White();
  float _fadeElapsed = 0;
  float _fadeDuration = 0;
  bool _fading = false;
  SelectionState _lastState = SelectionState::Normal;
};

}  // namespace engine
