#include "scenes/screen_parts.h"

#include <memory>
#include <vector>

#include "engine/render/sprite_library.h"
#include "engine/resources.h"
#include "presentation/localized_text.h"

namespace screens {

engine::SpritePtr Sprite(std::string_view path) { return engine::SpriteLibrary::Get(path); }

engine::SpritePtr OptionalSprite(std::string_view path) {
  if (!engine::Resources::Resolve(path, {".json", ".png"})) return nullptr;
  return engine::SpriteLibrary::Get(path);
}

engine::UIImage& AddPicture(engine::GameObject& parent, std::string name, const ui::RectSpec& rect,
                            engine::SpritePtr sprite, bool preserveAspect) {
  const bool sliced = sprite != nullptr && !sprite->border().empty();
  engine::UIImage& image = ui::AddImage(parent, std::move(name), rect, engine::Color::White());
  image.SetSprite(std::move(sprite));
  if (sliced) image.SetType(engine::UIImage::Type::Sliced);
  image.SetPreserveAspect(preserveAspect);
  image.SetRaycastTarget(false);
  return image;
}

namespace {

// A piece of a frame's picture: the pixels `rect` of `sprite`, as a sprite of its own.
engine::SpritePtr Piece(const engine::Sprite& sprite, const std::shared_ptr<const engine::Image>& image,
                        engine::Rect rect) {
  engine::SpriteSettings settings;
  settings.pixelsPerUnit = sprite.pixelsPerUnit();
  settings.filter = sprite.filter();
  rect.x += sprite.rect().x;
  rect.y += sprite.rect().y;
  return engine::Sprite::Create(image, rect, settings, sprite.name());
}

bool SameRun(const engine::Image& image, int x0, int y0, int x1, int y1, bool alongX) {
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      if (image.GetPixel(x, y) != (alongX ? image.GetPixel(x0, y) : image.GetPixel(x, y0))) return false;
    }
  }
  return true;
}

// Whether the frame's edges repeat one line of pixels along their length and its middle is one
// colour, so that it can be drawn from one-pixel slices and a plain fill.
bool Repeats(const engine::Sprite& sprite) {
  const engine::Image& image = sprite.image();
  const engine::Rect r = sprite.rect();
  const int x0 = static_cast<int>(r.x), y0 = static_cast<int>(r.y);
  const int w = static_cast<int>(r.width), h = static_cast<int>(r.height);
  const engine::SpriteBorder b = sprite.border();
  const int l = static_cast<int>(b.left), bottom = static_cast<int>(b.bottom);
  const int right = w - static_cast<int>(b.right), top = h - static_cast<int>(b.top);
  if (l >= right || bottom >= top) return false;
  return SameRun(image, x0 + l, y0, x0 + right, y0 + bottom, true) &&         // bottom edge
         SameRun(image, x0 + l, y0 + top, x0 + right, y0 + h, true) &&        // top edge
         SameRun(image, x0, y0 + bottom, x0 + l, y0 + top, false) &&          // left edge
         SameRun(image, x0 + right, y0 + bottom, x0 + w, y0 + top, false) &&  // right edge
         SameRun(image, x0 + l, y0 + bottom, x0 + right, y0 + top, true) &&
         SameRun(image, x0 + l, y0 + bottom, x0 + l + 1, y0 + top, false);  // the middle
}

}  // namespace

engine::GameObject& AddFrame(engine::GameObject& parent, std::string name, const ui::RectSpec& rect,
                             const engine::SpritePtr& sprite) {
  engine::GameObject& frame = ui::CreateRect(parent, std::move(name), rect);
  if (sprite == nullptr) return frame;
  if (sprite->border().empty() || !Repeats(*sprite)) {
    AddPicture(frame, "Picture", ui::RectSpec::Fill(), sprite);
    return frame;
  }
  // Borders are drawn at the canvas's 100 units per world unit.
  const float u = 100 / sprite->pixelsPerUnit();
  const engine::SpriteBorder b = sprite->border();
  const float w = sprite->rect().width, h = sprite->rect().height;
  const auto image = std::make_shared<const engine::Image>(sprite->image());
  auto add = [&](const char* piece, engine::Rect source, const ui::RectSpec& placed) {
    screens::AddPicture(frame, piece, placed, Piece(*sprite, image, source));
  };
  const engine::Vec2 inset{(b.left - b.right) * u / 2, (b.bottom - b.top) * u / 2};
  const engine::Color middle = sprite->image().GetPixel(static_cast<int>(sprite->rect().x + b.left),
                                                        static_cast<int>(sprite->rect().y + b.bottom));
  ui::AddImage(frame, "Middle",
               {{0, 0}, {1, 1}, {0.5f, 0.5f}, inset, {-(b.left + b.right) * u, -(b.bottom + b.top) * u}}, middle)
      .SetRaycastTarget(false);
  add("Bottom", {b.left, 0, 1, b.bottom},
      {{0, 0}, {1, 0}, {0.5f, 0}, {inset.x, 0}, {-(b.left + b.right) * u, b.bottom * u}});
  add("Top", {b.left, h - b.top, 1, b.top},
      {{0, 1}, {1, 1}, {0.5f, 1}, {inset.x, 0}, {-(b.left + b.right) * u, b.top * u}});
  add("Left", {0, b.bottom, b.left, 1},
      {{0, 0}, {0, 1}, {0, 0.5f}, {0, inset.y}, {b.left * u, -(b.bottom + b.top) * u}});
  add("Right", {w - b.right, b.bottom, b.right, 1},
      {{1, 0}, {1, 1}, {1, 0.5f}, {0, inset.y}, {b.right * u, -(b.bottom + b.top) * u}});
  add("Bottom Left", {0, 0, b.left, b.bottom}, {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {b.left * u, b.bottom * u}});
  add("Bottom Right", {w - b.right, 0, b.right, b.bottom},
      {{1, 0}, {1, 0}, {1, 0}, {0, 0}, {b.right * u, b.bottom * u}});
  add("Top Left", {0, h - b.top, b.left, b.top}, {{0, 1}, {0, 1}, {0, 1}, {0, 0}, {b.left * u, b.top * u}});
  add("Top Right", {w - b.right, h - b.top, b.right, b.top},
      {{1, 1}, {1, 1}, {1, 1}, {0, 0}, {b.right * u, b.top * u}});
  return frame;
}

engine::UIText& AddTranslated(engine::GameObject& parent, std::string name, const ui::RectSpec& rect,
                              std::string_view key, const ui::TextStyle& style) {
  engine::UIText& text = ui::AddText(parent, std::move(name), rect, "", style);
  text.gameObject().AddComponent<LocalizedText>(std::string(key));
  return text;
}

Zarn::MenuButton& AddTranslatedButton(engine::GameObject& parent, std::string name, const ui::RectSpec& rect,
                                      std::string_view key, Zarn::ButtonID id) {
  engine::UIText* label = nullptr;
  Zarn::MenuButton& button = ui::AddMenuButton(parent, std::move(name), rect, "", id, &label);
  label->gameObject().AddComponent<LocalizedText>(std::string(key));
  return button;
}

engine::UIText& AddBanner(engine::GameObject& parent, engine::Vec2 position, float width, std::string_view key) {
  engine::GameObject& ribbon =
      AddFrame(parent, "Banner", ui::RectSpec::At({0.5f, 0.5f}, position, {width, 128}), Sprite("Sprites/Ui/banner"));
  ui::TextStyle style;
  style.size = 56;
  style.face = engine::FontFace::Bold;
  style.shadow = true;
  // The ribbon's face sits a little above its middle (the bottom rows are its shadow).
  return AddTranslated(ribbon, "Heading", ui::RectSpec::At({0.5f, 0.5f}, {0, 6}, {width - 180, 80}), key, style);
}

engine::GameObject& AddOverlayPanel(engine::GameObject& screen, engine::Vec2 size) {
  ui::AddImage(screen, "Dim", ui::RectSpec::Fill(), {0.04f, 0.04f, 0.07f, 0.82f});
  return AddFrame(screen, "Panel", ui::RectSpec::At({0.5f, 0.5f}, {0, 0}, size), Sprite("Sprites/Ui/panel_dark"));
}

namespace {

constexpr engine::Vec2 kPictureSize{960, 540};

ui::TextStyle StoryTextStyle() {
  ui::TextStyle style;
  style.size = 44;
  style.alignment = engine::TextAnchor::UpperCenter;
  return style;
}

// The wood rim around a story picture: the picture lies inside its border.
engine::GameObject& AddStoryFrame(engine::GameObject& page) {
  return AddFrame(page, "Frame", ui::RectSpec::At({0.5f, 0.5f}, {0, 150}, kPictureSize + engine::Vec2{48, 48}),
                  Sprite("Sprites/Ui/panel"));
}

}  // namespace

engine::GameObject& AddStoryPageFrame(engine::GameObject& pages, std::string name, std::string_view textKey,
                                      engine::GameObject*& frame) {
  engine::GameObject& page = ui::CreateRect(pages, std::move(name), ui::RectSpec::Fill());
  frame = &AddStoryFrame(page);
  AddTranslated(page, "Text", ui::RectSpec::At({0.5f, 0.5f}, {0, -290}, {1500, 240}), textKey, StoryTextStyle());
  return page;
}

engine::GameObject& AddStoryPage(engine::GameObject& pages, std::string name, std::string_view picturePath,
                                 std::string_view textKey) {
  engine::GameObject* frame = nullptr;
  engine::GameObject& page = AddStoryPageFrame(pages, std::move(name), textKey, frame);
  AddPicture(*frame, "Picture", ui::RectSpec::Fill(24), Sprite(picturePath));
  return page;
}

namespace {

std::string Clue(const std::vector<bool>& line, char separator) {
  std::string clue;
  int run = 0;
  for (size_t i = 0; i <= line.size(); ++i) {
    if (i < line.size() && line[i]) {
      ++run;
    } else if (run > 0) {
      if (!clue.empty()) clue += separator;
      clue += std::to_string(run);
      run = 0;
    }
  }
  return clue.empty() ? "0" : clue;
}

}  // namespace

void AddNonogram(engine::GameObject& parent, const ui::RectSpec& rect, const char* const* rows, int count, float cell,
                 bool showFilled) {
  const float gap = cell / 11.5f;
  const float side = static_cast<float>(count) * cell + static_cast<float>(count - 1) * gap;
  ui::RectSpec placed = rect;
  placed.size = {side, side};
  engine::GameObject& grid = ui::CreateRect(parent, "Nonogram", placed);
  ui::AddImage(grid, "Board", ui::RectSpec::Fill(-gap * 3), {0.20f, 0.23f, 0.34f, 1}).SetRaycastTarget(false);
  auto center = [&](int index) { return static_cast<float>(index) * (cell + gap) - side / 2 + cell / 2; };
  for (int row = 0; row < count; ++row) {
    for (int column = 0; column < count; ++column) {
      const bool filled = showFilled && rows[row][column] == '#';
      engine::Color color = filled ? ui::palette::Paper : engine::Color{0.30f, 0.34f, 0.49f, 1};
      ui::AddImage(grid, "Cell", ui::RectSpec::At({0.5f, 0.5f}, {center(column), -center(row)}, {cell, cell}), color)
          .SetRaycastTarget(false);
    }
  }
  ui::TextStyle clueStyle;
  clueStyle.size = cell * 0.56f;
  clueStyle.color = ui::palette::Muted;
  const float band = cell * 3.2f;
  for (int row = 0; row < count; ++row) {
    std::vector<bool> line;
    for (int column = 0; column < count; ++column) line.push_back(rows[row][column] == '#');
    clueStyle.alignment = engine::TextAnchor::MiddleRight;
    ui::AddText(grid, "Row Clue", ui::RectSpec::At({0, 0.5f}, {-band / 2 - cell / 2, -center(row)}, {band, cell}),
                Clue(line, ' '), clueStyle);
  }
  for (int column = 0; column < count; ++column) {
    std::vector<bool> line;
    for (int row = 0; row < count; ++row) line.push_back(rows[row][column] == '#');
    clueStyle.alignment = engine::TextAnchor::LowerCenter;
    ui::AddText(grid, "Column Clue",
                ui::RectSpec::At({0.5f, 1}, {center(column), cell / 2 + band * 0.4f}, {cell + 10, band * 0.8f}),
                Clue(line, '\n'), clueStyle);
  }
}

}  // namespace screens
