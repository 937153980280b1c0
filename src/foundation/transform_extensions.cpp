#include "foundation/transform_extensions.h"

namespace Zarn {

void TransformExtensions::GetChildren(const engine::GameObject& tr, std::vector<engine::GameObject*>& children) {
  for (int i = 0; i < tr.childCount(); ++i) children.push_back(tr.child(i));
}

void TransformExtensions::DestroyImmediateAllChild(engine::GameObject& tr) {
  for (int i = tr.childCount() - 1; i >= 0; --i) {
    // A child's OnDestroy may have removed siblings already.
    if (i < tr.childCount()) engine::DestroyImmediate(tr.child(i));
  }
}

}  // namespace Zarn
