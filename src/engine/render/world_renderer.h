#pragma once
// Base of the components that draw in world space (sprites, meshes). The renderer draws every
// enabled one on an active object, sorted by sorting layer, then order in layer, then creation.
#include <string>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/math.h"
#include "engine/render/sprite.h"
#include "engine/render/vertex_list.h"

namespace engine {

class WorldRenderer : public Component {
 public:
  WorldRenderer();
  ~WorldRenderer() override;

  Color color() const { return _color; }
  void SetColor(Color color);
  const std::string& sortingLayerName() const { return _layerName; }
  // Unknown names log a warning and draw on "Default".
  void SetSortingLayerName(std::string_view name);
  int sortingLayerIndex() const;
  int sortingOrder() const { return _sortingOrder; }
  void SetSortingOrder(int order);

  // Texture of the geometry; nullptr draws it in plain colour.
  virtual const Sprite* texture() const = 0;
  // Appends the triangles in the object's local space (uvs relative to the texture's rectangle).
  virtual void PopulateGeometry(VertexList& out) const = 0;
  // Local rectangle covered by the geometry.
  virtual Rect localBounds() const = 0;
  // World-space axis-aligned bounds.
  Rect bounds() const;

  uint64_t creationSequence() const { return _sequence; }

  // Clears `out`, then appends the drawable renderers in drawing order.
  static void CollectInDrawOrder(std::vector<WorldRenderer*>& out);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Color _color = Color::White();
  std::string _layerName = "Default";
  mutable int _layerIndex = 0;
  mutable unsigned _layerVersion = 0;
  int _sortingOrder = 0;
  uint64_t _sequence;
  int _registryIndex = -1;
};

}  // namespace engine
