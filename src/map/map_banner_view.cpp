/*
 * Progress events choose which texts are active and fill them, while UpdateVisibility sets only
 * the opacity, from a ratio its caller supplies. Events arrive only between OnEnable and
 * OnDisable.
 */
#include "map/map_banner_view.h"

#include <algorithm>
#include <cstdio>

#include "engine/game_object.h"
#include "foundation/event_dispatcher.h"

void MapBannerView::OnEnable() {
  Zarn::EventDispatcher::global.AddListener<MapProgressEvent>(this, &MapBannerView::OnMapProgress);
}

void MapBannerView::OnDisable() {
  Zarn::EventDispatcher::global.RemoveListener<MapProgressEvent>(this, &MapBannerView::OnMapProgress);
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): the event bus hands events by value.
void MapBannerView::OnMapProgress(MapProgressEvent e) {
  engine::UIText* name = textLevelName.get();
  engine::UIText* details = textLevelDetails.get();
  engine::UIText* other = textName.get();
  // Both layouts are switched on every event, because the previous waypoint may have been of the
  // other kind.
  if (name != nullptr) name->gameObject().SetActive(e.isLevel);
  if (details != nullptr) details->gameObject().SetActive(e.isLevel);
  if (other != nullptr) other->gameObject().SetActive(!e.isLevel);
  if (e.isLevel) {
    if (name != nullptr) name->SetText(e.name);
    std::snprintf(_details, sizeof(_details), "N\u00b0%d - %dx%d", e.number, e.size.x, e.size.y);
    if (details != nullptr) details->SetText(_details);
  } else if (other != nullptr) {
    other->SetText(e.name);
  }
}

float MapBannerView::FadeCurve(float ratio) {
  // Stretches the middle third to 0..1: ratio 0.4 gives t = 0.2 and opacity 0.104.
  const float t = std::clamp((ratio - 1.0f / 3) * 3, 0.0f, 1.0f);
  return t * t * (3 - 2 * t);
}

void MapBannerView::UpdateVisibility(float ratio) {
  if (engine::CanvasGroup* group = canvasGroup.get()) {
    const float alpha = FadeCurve(ratio);
    // Outside the middle third the curve is exactly 0 or 1, so this comparison skips repeated
    // writes there.
    if (group->alpha() != alpha) group->SetAlpha(alpha);
  }
}
