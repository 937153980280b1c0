/*
 * Builds UI objects in layers: Place writes a RectSpec into a transform, CreateRect adds a child
 * placed that way, AddImage and AddText put a graphic on such a child, and AddMenuButton combines
 * an image, a button and a label. LinkInOrder comes afterwards, once the controls it joins exist.
 */
#include "toolkit/ui_builder.h"

#include <vector>

#include "presentation/game_canvas_resizer.h"

namespace ui {

void Place(engine::GameObject& object, const RectSpec& rect) {
  engine::Transform& t = object.transform();
  t.SetIsRect(true);
  t.SetAnchors(rect.anchorMin, rect.anchorMax);
  t.SetPivot(rect.pivot);
  // The size is added to the span between the anchors: with equal anchors it is the size itself,
  // with anchors at 0 and 1 a negative size shrinks the rectangle below its parent's.
  t.SetSizeDelta(rect.size);
  t.SetAnchoredPosition(rect.position);
}

namespace {
// Shared by both CreateCanvas overloads, so a canvas at the scene root and one below a parent get
// the same components.
void SetUpCanvas(engine::GameObject& object, int sortingOrder) {
  auto& canvas = object.AddComponent<engine::Canvas>();
  canvas.SetSortingOrder(sortingOrder);
  object.AddComponent<engine::CanvasScaler>();
  object.AddComponent<GameCanvasResizer>();
}
}  // namespace

engine::GameObject& CreateCanvas(engine::Scene& scene, std::string name, int sortingOrder) {
  engine::GameObject& object = scene.CreateGameObject(std::move(name));
  SetUpCanvas(object, sortingOrder);
  return object;
}

engine::GameObject& CreateCanvas(engine::GameObject& parent, std::string name, int sortingOrder) {
  engine::GameObject& object = parent.CreateChild(std::move(name));
  SetUpCanvas(object, sortingOrder);
  return object;
}

engine::GameObject& CreateRect(engine::GameObject& parent, std::string name, const RectSpec& rect) {
  engine::GameObject& object = parent.CreateChild(std::move(name));
  Place(object, rect);
  return object;
}

engine::UIImage& AddImage(engine::GameObject& parent, std::string name, const RectSpec& rect, engine::Color color) {
  engine::GameObject& object = CreateRect(parent, std::move(name), rect);
  auto& image = object.AddComponent<engine::UIImage>();
  image.SetColor(color);
  return image;
}

engine::UIText& AddText(engine::GameObject& parent, std::string name, const RectSpec& rect, std::string_view text,
                        const TextStyle& style) {
  engine::GameObject& object = CreateRect(parent, std::move(name), rect);
  auto& label = object.AddComponent<engine::UIText>();
  label.SetText(text);
  label.SetFontSize(style.size);
  label.SetFontFace(style.face);
  label.SetColor(style.color);
  label.SetAlignment(style.alignment);
  // With no minimum given, a size of 40 may shrink to 24.
  label.SetFitToRect(true, style.minSize > 0 ? style.minSize : style.size * 0.6f);
  // Text ignores the pointer, so a press on a button's label reaches the face behind it.
  label.SetRaycastTarget(false);
  if (style.shadow) label.SetShadow({0, 0, 0, 0.55f}, {3, -3});
  return label;
}

Zarn::MenuButton& AddMenuButton(engine::GameObject& parent, std::string name, const RectSpec& rect,
                                std::string_view label, Zarn::ButtonID id, engine::UIText** labelOut) {
  // The face is white; the tints below are the button's real colours in each state.
  engine::UIImage& face = AddImage(parent, std::move(name), rect, engine::Color::White());
  engine::GameObject& object = face.gameObject();
  auto& button = object.AddComponent<Zarn::MenuButton>();
  button.eventID = id;
  // The button tints this image, so the face must exist before the button is set up.
  button.SetTargetGraphic(&face);
  engine::ColorBlock colors;
  colors.normalColor = palette::ButtonFace;
  colors.highlightedColor = {0.33f, 0.38f, 0.56f, 1};
  colors.selectedColor = palette::ButtonSelected;
  colors.pressedColor = {0.55f, 0.27f, 0.06f, 1};
  colors.disabledColor = {0.25f, 0.27f, 0.33f, 0.6f};
  button.SetColors(colors);
  TextStyle style;
  style.size = 44;
  style.face = engine::FontFace::Bold;
  // One line, clear of the button's edges: a long label shrinks rather than wraps.
  const RectSpec inside{{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-32, -8}};
  // The label is a child of the face and loses 16 units at the left and right and 4 at the top and
  // bottom: a 400 by 100 button leaves it 368 by 92.
  engine::UIText& text = AddText(object, "Label", inside, label, style);
  text.SetWordWrap(false);
  if (labelOut != nullptr) *labelOut = &text;
  return button;
}

// Replaces each control's whole navigation, so links set earlier are lost, including those across
// the list's direction. Entries must not be null. An empty list does nothing, and a single control
// with loop set links to itself.
void LinkInOrder(std::initializer_list<engine::Selectable*> controls, bool vertical, bool loop) {
  std::vector<engine::Selectable*> list(controls);
  const size_t n = list.size();
  for (size_t i = 0; i < n; ++i) {
    engine::Navigation nav;
    nav.mode = engine::Navigation::Mode::Explicit;
    // Adding n first keeps the unsigned index from dropping below zero: with n = 3, entry 0 gets
    // (0 + 3 - 1) % 3 = 2, the last one.
    engine::Selectable* previous = (i > 0 || loop) ? list[(i + n - 1) % n] : nullptr;
    engine::Selectable* next = (i + 1 < n || loop) ? list[(i + 1) % n] : nullptr;
    (vertical ? nav.selectOnUp : nav.selectOnLeft) = previous;
    (vertical ? nav.selectOnDown : nav.selectOnRight) = next;
    list[i]->SetNavigation(nav);
  }
}

}  // namespace ui
