/*
 * Turns images, PNG resources and text pixel art into immutable shared sprites. The loaders and
 * the pixel-art parser all end in the first Create, which clips the rectangle to the image and
 * repairs the settings before constructing. Failed reads and malformed records log one error and
 * give nullptr. ParsePixelArt checks the whole record before it allocates the image, so its
 * drawing loops need no checks.
 */
#include "engine/render/sprite.h"

#include <algorithm>
#include <atomic>
#include <cmath>

#include "engine/log.h"
#include "engine/resources.h"

namespace engine {

namespace {

// Atomic, so sprites created on different threads still get distinct ids.
std::atomic<uint64_t> g_nextSpriteId{1};

// Floors the two edges rather than the size: x 1.5 with width 1.5 covers 1 to 3, so the width
// becomes 2. The far edge is clamped to no less than the near one, so a rectangle outside the
// image comes out empty, never negative.
Rect ClipToImage(Rect r, const Image& image) {
  float x0 = std::clamp(std::floor(r.x), 0.0f, static_cast<float>(image.width()));
  float y0 = std::clamp(std::floor(r.y), 0.0f, static_cast<float>(image.height()));
  float x1 = std::clamp(std::floor(r.x + r.width), x0, static_cast<float>(image.width()));
  float y1 = std::clamp(std::floor(r.y + r.height), y0, static_cast<float>(image.height()));
  return {x0, y0, x1 - x0, y1 - y0};
}

SpriteSettings Sanitized(SpriteSettings s, Rect rect) {
  // The negated comparison also catches NaN, which would pass a plain "<= 0" test; sizes are
  // divided by this value.
  if (!(s.pixelsPerUnit > 0) || !std::isfinite(s.pixelsPerUnit))
    s.pixelsPerUnit = SpriteSettings::kDefaultPixelsPerUnit;
  auto clampBorder = [](float v, float limit) { return std::clamp(std::isfinite(v) ? v : 0.0f, 0.0f, limit); };
  s.border.left = clampBorder(s.border.left, rect.width);
  // The left border takes its share first and the right gets what remains, so the two never
  // overlap: on a 10-pixel rectangle, left 7 and right 6 become 7 and 3. Bottom and top work the
  // same way.
  s.border.right = clampBorder(s.border.right, rect.width - s.border.left);
  s.border.bottom = clampBorder(s.border.bottom, rect.height);
  s.border.top = clampBorder(s.border.top, rect.height - s.border.bottom);
  return s;
}

// Reads a list of `count` numbers; false when the field is present but malformed.
bool ReadNumbers(const nlohmann::ordered_json& record, const char* field, float* out, size_t count) {
  // An absent field counts as success and leaves the caller's defaults in place. On failure `out`
  // may be partly overwritten, so callers must give up on the record.
  auto it = record.find(field);
  if (it == record.end()) return true;
  if (!it->is_array() || it->size() != count) return false;
  for (size_t i = 0; i < count; ++i) {
    if (!(*it)[i].is_number()) return false;
    out[i] = (*it)[i].get<float>();
  }
  return true;
}

// Non-ASCII and control bytes are named by number (0xC3 gives "byte 195"), because a lone byte of
// a UTF-8 sequence would garble the log line.
std::string CharText(unsigned char c) {
  if (c >= 0x20 && c < 0x7f) return std::string(1, static_cast<char>(c));
  return "byte " + std::to_string(static_cast<int>(c));
}

}  // namespace

Sprite::Sprite(Key, std::shared_ptr<const Image> image, Rect rect, const SpriteSettings& settings, std::string name)
    : _image(std::move(image)), _rect(rect), _settings(settings), _name(std::move(name)), _id(g_nextSpriteId++) {}

// The pivot is a fraction of the size: a 2 by 1 sprite with pivot (0.5, 0.5) spans -1 to 1 across
// and -0.5 to 0.5 up.
Rect Sprite::bounds() const {
  Vec2 s = size();
  return {-_settings.pivot.x * s.x, -_settings.pivot.y * s.y, s.x, s.y};
}

SpritePtr Sprite::Create(std::shared_ptr<const Image> image, Rect rect, const SpriteSettings& settings,
                         std::string name) {
  // image() dereferences the pointer unchecked, so a null image is replaced by an empty one.
  if (!image) image = std::make_shared<const Image>();
  // Clipped first, while `image` is still owned here, and because the border limits depend on the
  // clipped size.
  Rect clipped = ClipToImage(rect, *image);
  return std::make_shared<const Sprite>(Key{}, std::move(image), clipped, Sanitized(settings, clipped),
                                        std::move(name));
}

SpritePtr Sprite::Create(Image image, const SpriteSettings& settings, std::string name) {
  // Measured before the image is moved from.
  Rect whole{0, 0, static_cast<float>(image.width()), static_cast<float>(image.height())};
  return Create(std::make_shared<const Image>(std::move(image)), whole, settings, std::move(name));
}

SpritePtr Sprite::FromPng(std::string_view resourcePath, const SpriteSettings& settings) {
  std::optional<Image> image = Resources::LoadImage(resourcePath);
  if (!image) {
    Log::Error("Could not read the picture \"{0}\".", resourcePath);
    return nullptr;
  }
  return Create(std::move(*image), settings, std::string(resourcePath));
}

SpritePtr Sprite::FromPixelArt(std::string_view resourcePath) {
  JsonResource json = Resources::LoadJson(resourcePath);
  if (json.status == JsonResource::Status::Missing) {
    Log::Error("Could not read the pixel art \"{0}\".", resourcePath);
    return nullptr;
  }
  if (!json.ok()) {
    Log::Error("Invalid pixel art {0}: {1}", json.file, json.message);
    return nullptr;
  }
  return ParsePixelArt(json.value, json.file, std::string(resourcePath));
}

SpritePtr Sprite::ParsePixelArt(const nlohmann::ordered_json& record, std::string_view file, std::string name) {
  auto fail = [&](const std::string& reason) -> SpritePtr {
    Log::Error("Invalid pixel art {0}: {1}", file, reason);
    return nullptr;
  };
  if (!record.is_object()) return fail("the record is not an object");

  auto paletteIt = record.find("palette");
  if (paletteIt == record.end() || !paletteIt->is_object() || paletteIt->empty()) return fail("no palette");
  // Both tables are indexed by the character's byte value; `known` tells defined colours from
  // untouched slots.
  Color palette[256];
  bool known[256] = {};
  for (auto it = paletteIt->begin(); it != paletteIt->end(); ++it) {
    const std::string& key = it.key();
    // The size is in bytes, so a non-ASCII character, two or more bytes in UTF-8, is refused as a
    // key.
    if (key.size() != 1) return fail("palette key \"" + key + "\" is not one character");
    Color c;
    if (!it->is_string() || !Color::FromHex(it->get_ref<const std::string&>().c_str(), c)) {
      return fail("bad colour for '" + key + "'");
    }
    auto index = static_cast<unsigned char>(key[0]);
    palette[index] = c;
    known[index] = true;
  }

  auto rowsIt = record.find("rows");
  if (rowsIt == record.end() || !rowsIt->is_array() || rowsIt->empty()) return fail("no rows");
  size_t width = 0;
  // Every row must be as long as the first and use only palette characters. The drawing loop below
  // relies on both when it indexes the text and the palette.
  for (size_t r = 0; r < rowsIt->size(); ++r) {
    const auto& row = (*rowsIt)[r];
    if (!row.is_string()) return fail("row " + std::to_string(r + 1) + " is not text");
    const std::string& text = row.get_ref<const std::string&>();
    if (r == 0) width = text.size();
    if (text.empty()) return fail("row " + std::to_string(r + 1) + " is empty");
    if (text.size() != width) {
      return fail("row " + std::to_string(r + 1) + " has " + std::to_string(text.size()) + " characters, expected " +
                  std::to_string(width));
    }
    for (char ch : text) {
      if (!known[static_cast<unsigned char>(ch)]) {
        return fail("unknown character '" + CharText(static_cast<unsigned char>(ch)) + "' in row " +
                    std::to_string(r + 1));
      }
    }
  }

  int scale = 1;
  if (auto it = record.find("scale"); it != record.end()) {
    if (!it->is_number_integer() || it->get<int>() < 1 || it->get<int>() > 16) return fail("scale must be 1 to 16");
    scale = it->get<int>();
  }
  float ppu = SpriteSettings::kDefaultPixelsPerUnit;
  if (auto it = record.find("pixelsPerUnit"); it != record.end()) {
    if (!it->is_number() || !(it->get<float>() > 0)) return fail("pixelsPerUnit must be above 0");
    ppu = it->get<float>();
  }
  float pivot[2] = {0.5f, 0.5f};
  // The fields from here on are optional: a missing one keeps its default, while a malformed one
  // rejects the record.
  if (!ReadNumbers(record, "pivot", pivot, 2)) return fail("pivot must be two numbers");
  float border[4] = {0, 0, 0, 0};
  if (!ReadNumbers(record, "border", border, 4)) return fail("border must be four numbers (left, bottom, right, top)");
  FilterMode filter = FilterMode::Point;
  if (auto it = record.find("filter"); it != record.end()) {
    if (*it == "point") {
      filter = FilterMode::Point;
    } else if (*it == "linear") {
      filter = FilterMode::Linear;
    } else {
      return fail("filter must be \"point\" or \"linear\"");
    }
  }

  const int rows = static_cast<int>(rowsIt->size());
  const int columns = static_cast<int>(width);
  Image image(columns * scale, rows * scale);
  for (int r = 0; r < rows; ++r) {
    const std::string& text = (*rowsIt)[static_cast<size_t>(r)].get_ref<const std::string&>();
    // Image rows count upwards from the bottom: with 3 rows at scale 2, the first row starts at y
    // = 4 and fills 4 and 5.
    int y0 = (rows - 1 - r) * scale;  // the first row is the top one
    for (int x = 0; x < columns; ++x) {
      Color c = palette[static_cast<unsigned char>(text[static_cast<size_t>(x)])];
      for (int dy = 0; dy < scale; ++dy) {
        for (int dx = 0; dx < scale; ++dx) image.SetPixel(x * scale + dx, y0 + dy, c);
      }
    }
  }
  // Every number of the record counts art pixels; the image has `scale` pixels per art pixel.
  SpriteSettings settings;
  // Scaling the density along with the pixels keeps the world size: 20 art pixels at 10 per unit
  // are 2 units, and at scale 4 they are 80 pixels at 40 per unit, still 2.
  settings.pixelsPerUnit = ppu * static_cast<float>(scale);
  // The pivot is a fraction of the rectangle, so the scale leaves it alone.
  settings.pivot = {pivot[0], pivot[1]};
  auto s = static_cast<float>(scale);
  settings.border = {border[0] * s, border[1] * s, border[2] * s, border[3] * s};
  settings.filter = filter;
  return Create(std::move(image), settings, std::move(name));
}

}  // namespace engine
