/*
 * Switches opacity, interaction and pointer blocking from one flag, so the three cannot disagree
 * after a call; the object itself is not deactivated.
 */
#include "presentation/canvas_group_visibility.h"

#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/ui/canvas.h"

void CanvasGroupVisibility::SetVisible(bool visible) {
  auto* group = GetComponent<engine::CanvasGroup>();
  if (group == nullptr) {
    engine::Log::Error("\"{0}\" has no opacity group to show or hide.", gameObject().name());
    return;
  }
  group->SetAlpha(visible ? 1.0f : 0.0f);
  group->SetInteractable(visible);
  group->SetBlocksRaycasts(visible);
}
