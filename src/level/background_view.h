#pragma once
// The biome's picture behind the whole level screen.
#include <string_view>

#include "engine/object.h"
#include "engine/ui/image.h"
#include "presentation/view.h"

class BackgroundView : public View {
 public:
  engine::Handle<engine::UIImage> image;

  // A sprite resource path; an empty or missing one leaves a plain backdrop.
  void SetBackground(std::string_view spritePath);
};
