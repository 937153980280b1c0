/*
 * Turns the picture size into the placement of root canvases, and answers what opacity groups
 * impose on the objects below them. A scaler computes a factor and hands it to the canvas on its
 * object, which divides the screen size by it to get its size in units and scales its transform
 * back up to pixels. Enabled canvases share one list, from which the sorted roots are drawn. Group
 * queries keep no cache: each walks up the parents.
 */
#include "engine/ui/canvas.h"

#include <cmath>
#include <vector>

#include "engine/redraw.h"
#include "engine/screen.h"

namespace engine {

namespace {
// Holds canvases in enabling order, which later decides ties between equal sorting orders.
std::vector<Canvas*>& EnabledCanvases() {
  static std::vector<Canvas*> canvases;
  return canvases;
}
}  // namespace

void Canvas::SetRenderMode(RenderMode mode) {
  _renderMode = mode;
  Redraw::MarkDirty();
}

void Canvas::SetWorldCamera(Camera* camera) {
  _worldCamera = camera;
  Redraw::MarkDirty();
}

void Canvas::SetSortingOrder(int order) {
  _sortingOrder = order;
  Redraw::MarkDirty();
}

void Canvas::SetScaleFactor(float factor) {
  // The factor is a divisor in size(), so zero and negative values become 1.
  if (factor <= 0) factor = 1;
  // An equal factor does no layout, even if the picture changed: going from 1920x1080 to 2400x1080
  // under Expand with the default reference keeps factor 1 although the canvas must widen.
  // LayoutToScreen has to be called separately then.
  if (factor == _scaleFactor) return;
  _scaleFactor = factor;
  if (isRootCanvas()) LayoutToScreen();
}

Vec2 Canvas::size() const {
  return {static_cast<float>(Screen::width()) / _scaleFactor, static_cast<float>(Screen::height()) / _scaleFactor};
}

bool Canvas::isRootCanvas() const {
  GameObject* p = gameObject().parent();
  return p == nullptr || p->GetComponentInParent<Canvas>() == nullptr;
}

Canvas* Canvas::rootCanvas() {
  Canvas* root = this;
  for (GameObject* p = gameObject().parent(); p != nullptr; p = p->parent()) {
    // No early exit: later matches overwrite earlier ones, so the topmost canvas wins.
    if (Canvas* c = p->GetComponent<Canvas>()) root = c;
  }
  return root;
}

void Canvas::LayoutToScreen() {
  Transform& t = transform();
  t.SetIsRect(true);
  if (!isRootCanvas()) return;
  Vec2 s = size();
  // With both anchors on one point nothing stretches, and the size delta is the whole size. A
  // 3840x2160 picture at factor 2 gives 1920x1080 units, which the local scale of 2 brings back to
  // full pixels.
  t.SetAnchors({0, 0}, {0, 0});
  t.SetPivot({0.5f, 0.5f});
  t.SetSizeDelta(s);
  t.SetLocalScale({_scaleFactor, _scaleFactor, 1});
  t.SetLocalRotation(0);
  // The root canvas sits at the centre of the picture, in screen pixels (a canvas placed under a
  // world object is expected to have an unscaled, unrotated parent chain).
  t.SetPosition({static_cast<float>(Screen::width()) * 0.5f, static_cast<float>(Screen::height()) * 0.5f, 0});
}

void Canvas::Awake() { transform().SetIsRect(true); }

void Canvas::OnEnable() {
  EnabledCanvases().push_back(this);
  // The scaler goes first so the layout below uses its factor. That layout is still needed, since
  // an unchanged factor triggers none.
  if (CanvasScaler* scaler = GetComponent<CanvasScaler>()) scaler->Apply();
  LayoutToScreen();
  Redraw::MarkDirty();
}

void Canvas::OnDisable() {
  std::erase(EnabledCanvases(), this);
  Redraw::MarkDirty();
}

void Canvas::GetRootCanvases(std::vector<Canvas*>& out) {
  out.clear();
  for (Canvas* c : EnabledCanvases()) {
    if (c->isRootCanvas()) out.push_back(c);
  }
  // Insertion sort: stable, and unlike std::stable_sort it needs no buffer (this runs every drawn
  // frame).
  for (size_t i = 1; i < out.size(); ++i) {
    Canvas* c = out[i];
    size_t j = i;
    // The strict comparison keeps ties in enabling order: orders 2, 0, 2 become 0, then the two 2s
    // as they were.
    for (; j > 0 && out[j - 1]->_sortingOrder > c->_sortingOrder; --j) out[j] = out[j - 1];
    out[j] = c;
  }
}

void CanvasScaler::SetReferenceResolution(Vec2 resolution) {
  _referenceResolution = resolution;
  Apply();
}

void CanvasScaler::SetScreenMatchMode(ScreenMatchMode mode) {
  _mode = mode;
  Apply();
}

void CanvasScaler::SetMatchWidthOrHeight(float match) {
  _match = match;
  Apply();
}

float CanvasScaler::ComputeScaleFactor(Vec2 screen, Vec2 reference, ScreenMatchMode mode, float match) {
  // Keeps zero out of the divisions and non-positive ratios out of the logarithms.
  if (reference.x <= 0 || reference.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1;
  float wRatio = screen.x / reference.x;
  float hRatio = screen.y / reference.y;
  switch (mode) {
    case ScreenMatchMode::MatchWidthOrHeight: {
      // Blending logarithms treats doubling and halving as equal and opposite: ratios 2 and 0.5 at
      // match 0.5 give logs 1 and -1, hence factor 1, where a plain average would give 1.25.
      float logWeighted = Lerp(std::log2(wRatio), std::log2(hRatio), Clamp01(match));
      return std::pow(2.0f, logWeighted);
    }
    case ScreenMatchMode::Expand:
      // The smaller ratio leaves at least the reference size on both axes; the larger one, below,
      // leaves at most that. For 2400x1080 against 1920x1080, Expand gives factor 1 and 2400x1080
      // units, Shrink gives 1.25 and 1920x864.
      return std::min(wRatio, hRatio);
    case ScreenMatchMode::Shrink:
      return std::max(wRatio, hRatio);
  }
  return 1;
}

void CanvasScaler::Apply() {
  Canvas* canvas = GetComponent<Canvas>();
  if (canvas == nullptr) return;
  canvas->SetScaleFactor(ComputeScaleFactor({static_cast<float>(Screen::width()), static_cast<float>(Screen::height())},
                                            _referenceResolution, _mode, _match));
}

void CanvasGroup::SetAlpha(float alpha) {
  _alpha = alpha;
  Redraw::MarkDirty();
}

float CanvasGroup::EffectiveAlpha(const GameObject& object) {
  float alpha = 1;
  for (const GameObject* o = &object; o != nullptr; o = o->parent()) {
    if (CanvasGroup* g = o->GetComponent<CanvasGroup>(); g != nullptr && g->isActiveAndEnabled()) {
      alpha *= g->_alpha;
      // Tested after the multiplication, so the group's own alpha still counts. A disabled group
      // is skipped whole, this flag included.
      if (g->_ignoreParentGroups) break;
    }
  }
  return alpha;
}

bool CanvasGroup::IsInteractable(const GameObject& object) {
  for (const GameObject* o = &object; o != nullptr; o = o->parent()) {
    if (CanvasGroup* g = o->GetComponent<CanvasGroup>(); g != nullptr && g->isActiveAndEnabled()) {
      if (!g->_interactable) return false;
      if (g->_ignoreParentGroups) break;
    }
  }
  return true;
}

bool CanvasGroup::BlocksRaycasts(const GameObject& object) {
  for (const GameObject* o = &object; o != nullptr; o = o->parent()) {
    if (CanvasGroup* g = o->GetComponent<CanvasGroup>(); g != nullptr && g->isActiveAndEnabled()) {
      if (!g->_blocksRaycasts) return false;
      if (g->_ignoreParentGroups) break;
    }
  }
  return true;
}

}  // namespace engine
