#pragma once
// The picture a level waypoint shows once its level is done: the solved grid drawn in ink on
// parchment, and the frames of its little animation (a glint sweeping across the filled cells)
// played while the hero stands on it. Built from the level's thumbnail picture, one pixel per
// cell (a pixel with red below 0.5 is a filled cell, as in the level pictures).
#include <memory>
#include <string_view>
#include <vector>

#include "engine/image.h"
#include "engine/math.h"
#include "engine/render/sprite.h"

class WaypointThumbnail {
 public:
  static constexpr int FRAME_COUNT = 12;
  static constexpr float FRAMES_PER_SECOND = 10;

  engine::Vec2Int gridSize;  // the picture's size in cells
  engine::SpritePtr still;
  std::vector<engine::SpritePtr> frames;

  // Screen pixels per cell at the 1080-pixel reference, chosen so every size lands on whole map
  // art pixels: 8 for 5 wide, 4 for the others.
  static int CellPixels(engine::Vec2Int gridSize);
  // None for a missing or empty picture (an error line names the resource).
  static std::shared_ptr<const WaypointThumbnail> Build(std::string_view resourcePath);
  static std::shared_ptr<const WaypointThumbnail> FromImage(const engine::Image& picture);
  // The shared thumbnail of a resource, built once.
  static std::shared_ptr<const WaypointThumbnail> Get(std::string_view resourcePath);
};
