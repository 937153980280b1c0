/*
 * Walks the children of one root, flags the save entry of each named level found there as done,
 * then writes the save once after the loop.
 */
#include "map/unlock_all_level.h"

#include "engine/game_object.h"
#include "game/game.h"
#include "map/waypoint.h"

void UnlockAllLevel::OnPointerClick(const engine::PointerEventData&) { UnlockAll(); }

int UnlockAllLevel::UnlockAll() {
  Game* game = Game::Get();
  engine::GameObject* root = waypointsRoot.get();
  if (game == nullptr || root == nullptr) return 0;
  int marked = 0;
  for (int i = 0; i < root->childCount(); ++i) {
    const Waypoint* w = root->child(i)->GetComponent<Waypoint>();
    if (w == nullptr || w->levelName.empty()) continue;
    game->save.GetLevel(w->levelName).done = true;
    // The count goes up even for a level that was already done.
    ++marked;
  }
  game->save.Write();
  return marked;
}
