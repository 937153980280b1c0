/*
 * Builds the quads for a sprite shown whole, sliced by its borders or partly filled. The setters
 * store a value and request a redraw only when it differs; the geometry is then derived from those
 * fields in PopulateMesh. Native sizing and slice borders share one conversion from sprite pixels
 * to canvas units.
 */
#include "engine/ui/image.h"

#include "engine/game_object.h"
#include "engine/redraw.h"
#include "engine/render/quad_geometry.h"
#include "engine/ui/canvas.h"

namespace engine {

void UIImage::SetSprite(SpritePtr sprite) {
  if (sprite == _sprite) return;
  _sprite = std::move(sprite);
  Redraw::MarkDirty();
}

void UIImage::SetType(Type type) {
  if (type == _type) return;
  _type = type;
  Redraw::MarkDirty();
}

void UIImage::SetFillMethod(FillMethod method) {
  if (method == _fillMethod) return;
  _fillMethod = method;
  Redraw::MarkDirty();
}

void UIImage::SetFillAmount(float amount) {
  // Clamped before the comparison, so setting 1.5 on a full image changes nothing.
  amount = Clamp01(amount);
  if (amount == _fillAmount) return;
  _fillAmount = amount;
  Redraw::MarkDirty();
}

void UIImage::SetFillOrigin(FillOrigin origin) {
  if (origin == _fillOrigin) return;
  _fillOrigin = origin;
  Redraw::MarkDirty();
}

void UIImage::SetPreserveAspect(bool preserve) {
  if (preserve == _preserveAspect) return;
  _preserveAspect = preserve;
  Redraw::MarkDirty();
}

// Yields sprite pixels per canvas unit: a sprite at 200 under a canvas reference of 100 gives 2,
// so 64 pixels span 32 units. A non-positive reference falls back to 1.
float UIImage::pixelsPerUnit() const {
  float spritePpu = _sprite ? _sprite->pixelsPerUnit() : 100.0f;
  const Canvas* c = canvas();
  float reference = c != nullptr ? c->referencePixelsPerUnit() : 100.0f;
  return reference > 0 ? spritePpu / reference : 1.0f;
}

void UIImage::SetNativeSize() {
  if (!_sprite) return;
  float ppu = pixelsPerUnit();
  transform().SetIsRect(true);
  // Collapses the anchors onto their minimum; with stretched anchors the size delta would be added
  // to the parent's span instead of being the size.
  transform().SetAnchors(transform().anchorMin(), transform().anchorMin());
  transform().SetSizeDelta({_sprite->rect().width / ppu, _sprite->rect().height / ppu});
}

void UIImage::PopulateMesh(VertexList& out, const Rect& rect, Color color) const {
  if (rect.width <= 0 || rect.height <= 0) return;
  Rect r = rect;
  const bool hasPicture = _sprite && _sprite->rect().width > 0 && _sprite->rect().height > 0;
  // Sliced images keep the full rectangle, as their middle is meant to stretch. The picture check
  // also keeps a zero height out of the aspect division.
  if (_preserveAspect && hasPicture && _type != Type::Sliced) {
    r = FitAspect(rect, _sprite->rect().width / _sprite->rect().height, transform().pivot());
  }
  switch (_type) {
    case Type::Simple:
      out.AddRect(r, {0, 0, 1, 1}, color);
      return;
    case Type::Sliced: {
      if (!hasPicture || _sprite->border().empty()) {
        out.AddRect(r, {0, 0, 1, 1}, color);
        return;
      }
      SpriteBorder b = _sprite->border();
      float ppu = pixelsPerUnit();
      AddSlicedQuads(out, r, {b.left / ppu, b.bottom / ppu, b.right / ppu, b.top / ppu}, UvBorderOf(*_sprite), color);
      return;
    }
    case Type::Filled: {
      if (_fillAmount <= 0) return;
      Rect uv{0, 0, 1, 1};
      const bool fromEnd = _fillOrigin == FillOrigin::RightOrTop;
      if (_fillMethod == FillMethod::Horizontal) {
        float w = r.width * _fillAmount;
        // Shifts the start so the far edge stays put: width 200 at amount 0.25 becomes 50 wide,
        // moved by 150. The uv range is cut alike, from 0.75 to 1, so the picture is cropped, not
        // squeezed.
        if (fromEnd) r.x += r.width - w;
        r.width = w;
        uv = {fromEnd ? 1 - _fillAmount : 0, 0, _fillAmount, 1};
      } else {
        float h = r.height * _fillAmount;
        if (fromEnd) r.y += r.height - h;
        r.height = h;
        uv = {0, fromEnd ? 1 - _fillAmount : 0, 1, _fillAmount};
      }
      out.AddRect(r, uv, color);
      return;
    }
  }
}

}  // namespace engine
