#pragma once
// Sizes a UI image to cover its parent rectangle while keeping the picture's proportions: the
// image takes the parent's width (plus widthExpand) when the picture is relatively narrower than
// the parent, else the parent's height (plus heightExpand), and overflows on the other axis.
// Refitted at start and whenever its own or its parent's size changes.
#include "engine/component.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/ui/image.h"

class ImageFillParent : public engine::Component {
 public:
  float widthExpand = 0;
  float heightExpand = 0;

  // Nothing without an image with a picture, or without a parent rectangle.
  void Fit();
  // The covering size for a picture of `textureSize` in a parent of `parentSize` (negative
  // parent sizes count as 0; the result is never negative).
  static engine::Vec2 CoverSize(engine::Vec2 textureSize, engine::Vec2 parentSize, float widthExpand,
                                float heightExpand);

 protected:
  void Awake() override;
  void Start() override { Fit(); }
  // Rectangles report no size changes: they are compared once per frame.
  void LateUpdate() override;

 private:
  engine::Vec2 ParentSize() const;

  engine::Handle<engine::UIImage> _image;
  engine::Vec2 _fittedSize{-1, -1};
  engine::Vec2 _fittedParentSize{-1, -1};
};
