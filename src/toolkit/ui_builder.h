#pragma once
// Small helpers for building UI trees in code: canvases, rectangles, texts, images and menu
// buttons with the game's look.
#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/game_object.h"
#include "engine/math.h"
#include "engine/render/text_layout.h"
#include "engine/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/game_events.h"
#include "toolkit/menu_button.h"

namespace ui {

// The game's palette for menus.
namespace palette {
inline constexpr engine::Color Ink{0.10f, 0.11f, 0.16f, 1};
inline constexpr engine::Color Paper{0.96f, 0.93f, 0.85f, 1};
inline constexpr engine::Color Accent{0.93f, 0.62f, 0.20f, 1};
inline constexpr engine::Color Panel{0.16f, 0.18f, 0.27f, 1};
inline constexpr engine::Color ButtonFace{0.25f, 0.29f, 0.43f, 1};
// Deep enough for the paper-coloured label to stay readable (contrast about 4:1).
inline constexpr engine::Color ButtonSelected{0.72f, 0.36f, 0.08f, 1};
inline constexpr engine::Color Muted{0.72f, 0.74f, 0.80f, 1};
}  // namespace palette

struct RectSpec {
  engine::Vec2 anchorMin{0.5f, 0.5f};
  engine::Vec2 anchorMax{0.5f, 0.5f};
  engine::Vec2 pivot{0.5f, 0.5f};
  engine::Vec2 position;  // anchored position
  engine::Vec2 size{100, 100};

  // Centred on an anchor point of the parent.
  static RectSpec At(engine::Vec2 anchor, engine::Vec2 position, engine::Vec2 size) {
    return {anchor, anchor, {0.5f, 0.5f}, position, size};
  }
  // Covering the parent, inset by `margin` on every side.
  static RectSpec Fill(float margin = 0) { return {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-2 * margin, -2 * margin}}; }
};

void Place(engine::GameObject& object, const RectSpec& rect);

// A root canvas at the 1920×1080 reference, drawn above canvases of lower order.
engine::GameObject& CreateCanvas(engine::Scene& scene, std::string name, int sortingOrder);
engine::GameObject& CreateCanvas(engine::GameObject& parent, std::string name, int sortingOrder);

engine::GameObject& CreateRect(engine::GameObject& parent, std::string name, const RectSpec& rect);

engine::UIImage& AddImage(engine::GameObject& parent, std::string name, const RectSpec& rect, engine::Color color);

struct TextStyle {
  float size = 40;
  engine::Color color = palette::Paper;
  engine::FontFace face = engine::FontFace::Regular;
  engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter;
  bool shadow = false;
  // A text too big for its box shrinks down to this size, then ends in an ellipsis (0: 60% of
  // `size`): labels must fit in every language.
  float minSize = 0;
};
engine::UIText& AddText(engine::GameObject& parent, std::string name, const RectSpec& rect, std::string_view text,
                        const TextStyle& style = {});

// A menu entry: a panel with a centred label; pressing it sends MenuButtonEvent(id).
Zarn::MenuButton& AddMenuButton(engine::GameObject& parent, std::string name, const RectSpec& rect,
                                std::string_view label, Zarn::ButtonID id, engine::UIText** labelOut = nullptr);

// Explicit navigation through `controls` in order: up/down when vertical, left/right otherwise;
// with `loop` the ends lead to each other.
void LinkInOrder(std::initializer_list<engine::Selectable*> controls, bool vertical, bool loop);

}  // namespace ui
