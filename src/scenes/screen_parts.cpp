/*
 * Turns sprites, translation keys and text pictures into UI objects under a parent given by the
 * caller. AddPicture makes a single image; AddFrame cuts a bordered sprite into nine pieces and
 * falls back to AddPicture when it can't. Banners, overlay panels and story pages are put together
 * from these two and from AddTranslated, which creates an empty text and leaves the wording to a
 * LocalizedText component. AddNonogram draws a square grid and takes its clue texts from LineClue.
 */
#include "scenes/screen_parts.h"

#include <memory>
#include <string>

#include "app/page_counter.h"
#include "engine/render/sprite_library.h"
#include "engine/resources.h"
#include "presentation/localized_text.h"

namespace screens {

engine::SpritePtr Sprite(std::string_view path) { return engine::SpriteLibrary::Get(path); }

engine::SpritePtr OptionalSprite(std::string_view path) {
  // Looks for either file first, so that absent art never reaches the library and its error line.
  if (!engine::Resources::Resolve(path, {".json", ".png"})) return nullptr;
  return engine::SpriteLibrary::Get(path);
}

engine::UIImage& AddPicture(engine::GameObject& parent, std::string name, const ui::RectSpec& rect,
                            engine::SpritePtr sprite, bool preserveAspect) {
  // Read before the sprite is moved into the image below; afterwards the pointer would be null and
  // no picture would be sliced.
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
  // The rectangle arrives relative to the sprite, which may itself be a part of a larger image, so
  // the sprite's own corner is added.
  rect.x += sprite.rect().x;
  rect.y += sprite.rect().y;
  return engine::Sprite::Create(image, rect, settings, sprite.name());
}

// Whether the pixels [x0, x1) × [y0, y1) of `image` repeat along x (each row one colour) or y.
bool Uniform(const engine::Image& image, int x0, int y0, int x1, int y1, bool alongX) {
  // Compares each pixel with the first of its row, or of its column when alongX is false. A row
  // AAA above a row BBB repeats along x but not along y. An empty range counts as uniform.
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      if (image.GetPixel(x, y) != (alongX ? image.GetPixel(x0, y) : image.GetPixel(x, y0))) return false;
    }
  }
  return true;
}

}  // namespace

engine::GameObject& AddFrame(engine::GameObject& parent, std::string name, const ui::RectSpec& rect,
                             const engine::SpritePtr& sprite) {
  engine::GameObject& frame = ui::CreateRect(parent, std::move(name), rect);
  // Without a sprite the caller still gets a frame of the right size to put content in.
  if (sprite == nullptr) return frame;
  const engine::SpriteBorder b = sprite->border();
  const float w = sprite->rect().width, h = sprite->rect().height;
  // Slicing needs a middle at least partly left over: borders that meet or overlap would give it
  // no width or height, so such a sprite is drawn as one picture.
  if (b.empty() || b.left + b.right >= w || b.bottom + b.top >= h) {
    AddPicture(frame, "Picture", ui::RectSpec::Fill(), sprite);
    return frame;
  }
  // Nine pieces: corners as drawn, edges and middle stretched. A piece that repeats along the way
  // it stretches is cut down to one pixel that way (a piece of one colour becomes a plain fill),
  // so that any size is a whole enlargement. Borders are drawn at the canvas's 100 units a world
  // unit.
  const float u = 100 / sprite->pixelsPerUnit();
  const engine::Image& pixels = sprite->image();
  // The image is copied once here, and the pieces cut below share that copy.
  const auto image = std::make_shared<const engine::Image>(pixels);
  const int sx = static_cast<int>(sprite->rect().x), sy = static_cast<int>(sprite->rect().y);
  // The cuts between the pieces: a sprite 48 wide with borders of 8 gives 0, 8, 40, 48. The
  // vertical cuts run from the bottom up, matching the order of the names.
  const float xs[4] = {0, b.left, w - b.right, w};
  const float ys[4] = {0, b.bottom, h - b.top, h};
  const char* names[3][3] = {
      {"Bottom Left", "Bottom", "Bottom Right"}, {"Left", "Middle", "Right"}, {"Top Left", "Top", "Top Right"}};
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      const bool stretchX = column == 1, stretchY = row == 1;
      const int x0 = sx + static_cast<int>(xs[column]), x1 = sx + static_cast<int>(xs[column + 1]);
      const int y0 = sy + static_cast<int>(ys[row]), y1 = sy + static_cast<int>(ys[row + 1]);
      // Tested just along the direction a piece stretches in, so corners are never reduced. These
      // coordinates are in the whole image, hence sx and sy.
      const bool oneX = stretchX && Uniform(pixels, x0, y0, x1, y1, true);
      const bool oneY = stretchY && Uniform(pixels, x0, y0, x1, y1, false);
      // Placed against the frame's sides: stretched pieces span the frame less its borders.
      const float anchorX[3] = {0, 0.5f, 1}, anchorY[3] = {0, 0.5f, 1};
      ui::RectSpec placed;
      placed.anchorMin = {stretchX ? 0.0f : anchorX[column], stretchY ? 0.0f : anchorY[row]};
      placed.anchorMax = {stretchX ? 1.0f : anchorX[column], stretchY ? 1.0f : anchorY[row]};
      placed.pivot = {anchorX[column], anchorY[row]};
      // A stretched piece is centred between its borders. With borders of 12 left and 8 right and
      // u = 2, a frame 200 wide gets a size of -40, so 160 across, shifted by 4: it spans 24 to
      // 184, just where the side pieces end.
      placed.position = {stretchX ? (b.left - b.right) * u / 2 : 0, stretchY ? (b.bottom - b.top) * u / 2 : 0};
      placed.size = {stretchX ? -(b.left + b.right) * u : (xs[column + 1] - xs[column]) * u,
                     stretchY ? -(b.bottom + b.top) * u : (ys[row + 1] - ys[row]) * u};
      // Just the middle piece stretches both ways, so no other can get here.
      if (oneX && oneY) {  // each row one colour and each column too: one colour
        ui::AddImage(frame, names[row][column], placed, pixels.GetPixel(x0, y0)).SetRaycastTarget(false);
        continue;
      }
      // Relative to the sprite, unlike x0 and y0, because Piece adds the sprite's corner itself.
      const engine::Rect source(xs[column], ys[row], oneX ? 1 : xs[column + 1] - xs[column],
                                oneY ? 1 : ys[row + 1] - ys[row]);
      AddPicture(frame, names[row][column], placed, Piece(*sprite, image, source));
    }
  }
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
  // AddMenuButton hands back the button's text through this pointer, so that the translation can
  // be attached to it below.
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

// The dim picture is added first so that the panel lies over it. The panel's own pieces take no
// presses, which leaves them to the dim picture.
engine::GameObject& AddOverlayPanel(engine::GameObject& screen, engine::Vec2 size) {
  ui::AddImage(screen, "Dim", ui::RectSpec::Fill(), {0.04f, 0.04f, 0.07f, 0.82f});
  return AddFrame(screen, "Panel", ui::RectSpec::At({0.5f, 0.5f}, {0, 0}, size), Sprite("Sprites/Ui/panel_dark"));
}

namespace {

// The size of the picture itself. The frame is 48 larger both ways, and AddStoryPage insets its
// picture by 24 on every side, which comes back to 960 by 540; change the two numbers together.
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

void AddStoryFooter(engine::GameObject& story, std::string_view hintKey, PageNavigation& pages) {
  ui::TextStyle hint;
  hint.size = 30;
  hint.color = ui::palette::Muted;
  hint.alignment = engine::TextAnchor::MiddleRight;
  // Anchors and pivot are all the bottom right corner, so the box ends 40 from the right edge and
  // 30 above the bottom. The page counter mirrors this on the left.
  AddTranslated(story, "Hint", {{1, 0}, {1, 0}, {1, 0}, {-40, 30}, {1200, 50}}, hintKey, hint);
  ui::TextStyle counter = hint;
  counter.alignment = engine::TextAnchor::MiddleLeft;
  counter.color = ui::palette::Accent;
  counter.face = engine::FontFace::Bold;
  engine::UIText& count =
      ui::AddText(story, "Page Counter", {{0, 0}, {0, 0}, {0, 0}, {40, 30}, {300, 50}}, "", counter);
  // The counter is given the address of the caller's object, so pass one that lives as long as the
  // footer.
  count.gameObject().AddComponent<PageCounter>().pages = &pages;
}

// Returns the page and hands the frame back through the reference, so the caller can build its own
// picture inside it.
engine::GameObject& AddStoryPageFrame(engine::GameObject& pages, std::string name, std::string_view textKey,
                                      engine::GameObject*& frame) {
  engine::GameObject& page = ui::CreateRect(pages, std::move(name), ui::RectSpec::Fill());
  frame = &AddStoryFrame(page);
  // The text's top edge is at -170, 26 below the frame, which ends at 150 - 294 = -144.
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

std::string LineClue(const char* const* rows, int count, int index, bool row, char separator) {
  std::string clue;
  int run = 0;
  // Runs one step past the end to close a group that touches the edge: "##.##" gives "2 2" with a
  // space as separator. The test i < count comes first, so the extra step reads no cell.
  for (int i = 0; i <= count; ++i) {
    if (i < count && (row ? rows[index][i] : rows[i][index]) == '#') {
      ++run;
    } else if (run > 0) {
      if (!clue.empty()) clue += separator;
      clue += std::to_string(run);
      run = 0;
    }
  }
  return clue.empty() ? "0" : clue;
}

// Draws count by count cells, so every row must hold at least count characters. The position of
// `rect` is kept, but its size is replaced by one worked out from the cells.
void AddNonogram(engine::GameObject& parent, const ui::RectSpec& rect, const char* const* rows, int count, float cell,
                 bool showFilled) {
  const float gap = cell / 11.5f;
  // With 5 cells of 46 the gap is 4, and the side 5 * 46 + 4 * 4 = 246.
  const float side = static_cast<float>(count) * cell + static_cast<float>(count - 1) * gap;
  ui::RectSpec placed = rect;
  placed.size = {side, side};
  engine::GameObject& grid = ui::CreateRect(parent, "Nonogram", placed);
  // The negative inset makes the board stick out three gaps beyond the cells on each side.
  ui::AddImage(grid, "Board", ui::RectSpec::Fill(-gap * 3), {0.20f, 0.23f, 0.34f, 1}).SetRaycastTarget(false);
  // Offset of a cell's middle from the grid's: in the same example -100 for index 0, 0 for index 2
  // and 100 for index 4.
  auto center = [&](int index) { return static_cast<float>(index) * (cell + gap) - side / 2 + cell / 2; };
  for (int row = 0; row < count; ++row) {
    for (int column = 0; column < count; ++column) {
      const bool filled = showFilled && rows[row][column] == '#';
      engine::Color color = filled ? ui::palette::Paper : engine::Color{0.30f, 0.34f, 0.49f, 1};
      // The row offset is negated because row 0 is the top one and y grows upwards.
      ui::AddImage(grid, "Cell", ui::RectSpec::At({0.5f, 0.5f}, {center(column), -center(row)}, {cell, cell}), color)
          .SetRaycastTarget(false);
    }
  }
  ui::TextStyle clueStyle;
  clueStyle.size = cell * 0.56f;
  clueStyle.color = ui::palette::Muted;
  const float band = cell * 3.2f;
  for (int row = 0; row < count; ++row) {
    clueStyle.alignment = engine::TextAnchor::MiddleRight;
    // The clue box ends half a cell to the left of the grid, and the text is aligned to that end,
    // so longer clues grow outwards.
    ui::AddText(grid, "Row Clue", ui::RectSpec::At({0, 0.5f}, {-band / 2 - cell / 2, -center(row)}, {band, cell}),
                LineClue(rows, count, row, true, ' '), clueStyle);
  }
  for (int column = 0; column < count; ++column) {
    clueStyle.alignment = engine::TextAnchor::LowerCenter;
    // Here the box starts half a cell above the grid and the text sits on its lower edge, so the
    // stacked numbers grow upwards.
    ui::AddText(grid, "Column Clue",
                ui::RectSpec::At({0.5f, 1}, {center(column), cell / 2 + band * 0.4f}, {cell + 10, band * 0.8f}),
                LineClue(rows, count, column, false, '\n'), clueStyle);
  }
}

}  // namespace screens
