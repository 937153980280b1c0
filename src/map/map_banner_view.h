#pragma once
// The banner at the top of the map naming the waypoint the hero is nearest to: for a level its
// biome, "N°3 - 10x10" under it; for a shop or a teleporter only its name. It fades out between
// waypoints and back in as the hero arrives.
#include "engine/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "foundation/game_events.h"
#include "presentation/view.h"

class MapBannerView : public View {
 public:
  engine::Handle<engine::UIText> textLevelName, textLevelDetails, textName;
  engine::Handle<engine::CanvasGroup> canvasGroup;

  void OnMapProgress(MapProgressEvent e);
  void UpdateVisibility(float ratio);
  // The opacity curve: clear below a third of the way, fully shown past two thirds, smooth
  // between (so the name does not flicker half-seen while the hero leaves).
  static float FadeCurve(float ratio);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  char _details[48] = {};
};

// Holds the map's completion text; the map state shows and hides it.
class MapCompletionView : public View {};
