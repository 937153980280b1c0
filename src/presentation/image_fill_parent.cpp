/*
 * Computes a covering size from the sprite's and the parent's proportions and applies it to the
 * transform. Fit records the sizes it leaves behind, and LateUpdate compares them with the current
 * ones to decide whether to fit again.
 */
#include "presentation/image_fill_parent.h"

#include <algorithm>
#include <limits>

#include "engine/game_object.h"

void ImageFillParent::Awake() { _image = GetComponent<engine::UIImage>(); }

// The texture height must not be 0; Fit checks this first. In a 300 x 300 parent, a 200 x 100
// picture becomes 600 x 300 and a 100 x 200 one 300 x 600.
engine::Vec2 ImageFillParent::CoverSize(engine::Vec2 textureSize, engine::Vec2 parentSize, float widthExpand,
                                        float heightExpand) {
  const float r = textureSize.x / textureSize.y;
  const float W = std::max(0.0f, parentSize.x);
  const float H = std::max(0.0f, parentSize.y);
  // A parent without height is infinitely wide; one without any size takes the width rule.
  const float parentRatio = H > 0 ? W / H : (W > 0 ? std::numeric_limits<float>::infinity() : r);
  if (r <= parentRatio) {
    // The extra is added before the other side is derived, so the proportions hold.
    const float width = std::max(0.0f, W + widthExpand);
    return {width, width / r};
  }
  const float height = std::max(0.0f, H + heightExpand);
  return {r * height, height};
}

engine::Vec2 ImageFillParent::ParentSize() const {
  const engine::Transform* parent = transform().parent();
  return parent != nullptr && parent->isRect() ? parent->rect().size() : engine::Vec2{-1, -1};
}

void ImageFillParent::Fit() {
  const engine::UIImage* image = _image.get();
  // Returning early records nothing, so a picture that arrives after the start can still be fitted
  // by LateUpdate.
  if (image == nullptr || image->sprite() == nullptr) return;
  const engine::Rect texture = image->sprite()->rect();
  if (texture.width <= 0 || texture.height <= 0) return;
  const engine::Transform* parent = transform().parent();
  if (parent == nullptr || !parent->isRect()) return;
  const engine::Vec2 size = CoverSize(texture.size(), parent->rect().size(), widthExpand, heightExpand);
  transform().SetSizeWithCurrentAnchors(0, size.x);
  transform().SetSizeWithCurrentAnchors(1, size.y);
  // Read back from the transform, so LateUpdate compares values obtained the same way and does not
  // refit over a rounding difference.
  _fittedSize = transform().rect().size();
  _fittedParentSize = parent->rect().size();
}

void ImageFillParent::LateUpdate() {
  // Its own resizing is recorded by Fit, so only outside changes refit.
  if (transform().rect().size() != _fittedSize || ParentSize() != _fittedParentSize) Fit();
}
