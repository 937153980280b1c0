/*
 * Keeps the wanted sorting layer and order in fields and copies them to the mesh renderer beside
 * it; writing the fields directly needs an Apply afterwards.
 */
#include "presentation/mesh_render_layer.h"

#include "engine/game_object.h"
#include "engine/render/mesh.h"

void MeshRenderLayer::Set(std::string_view layer, int order) {
  layerName = std::string(layer);
  orderInLayer = order;
  Apply();
}

void MeshRenderLayer::Apply() {
  engine::MeshRenderer* renderer = GetComponent<engine::MeshRenderer>();
  if (renderer == nullptr) return;
  renderer->SetSortingLayerName(layerName);
  renderer->SetSortingOrder(orderInLayer);
}
