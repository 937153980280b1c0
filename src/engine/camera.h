#pragma once
// Orthographic camera. The reference picture is 10 world units high (108 px per unit on a
// 1080-pixel picture): orthographicSize 5 is half the visible height.
#include <vector>

#include "engine/component.h"
#include "engine/math.h"

namespace engine {

class Camera : public Component {
 public:
  static constexpr float kPixelsPerUnit = 108.0f;

  float orthographicSize() const { return _orthographicSize; }
  void SetOrthographicSize(float size);
  Color backgroundColor() const { return _backgroundColor; }
  void SetBackgroundColor(Color color);
  // Cameras draw from the lowest depth up; the main camera is the enabled one with the lowest.
  int depth() const { return _depth; }
  void SetDepth(int depth);
  // Whether this camera clears the picture with its background colour before drawing.
  bool clears() const { return _clears; }
  void SetClears(bool clears);
  float aspect() const;

  // Screen points are in pixels of the picture (origin bottom-left); z is kept.
  Vec3 WorldToScreenPoint(Vec3 world) const;
  Vec3 ScreenToWorldPoint(Vec3 screen) const;
  Vec3 WorldToViewportPoint(Vec3 world) const;
  Vec3 ViewportToWorldPoint(Vec3 viewport) const;
  // World units per screen pixel.
  float UnitsPerPixel() const;

  // The enabled camera with the lowest depth, or nullptr.
  static Camera* main();
  // Every enabled camera, sorted by depth.
  static void GetAllCameras(std::vector<Camera*>& out);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  float _orthographicSize = 5.0f;
  Color _backgroundColor{0.1f, 0.1f, 0.12f, 1};
  int _depth = 0;
  bool _clears = true;
};

}  // namespace engine
