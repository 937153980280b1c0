/*
 * Polls the game each LateUpdate and rewrites the text only when the amount differs.
 */
#include "map/map_gold_view.h"

#include <cstdio>

#include "engine/game_object.h"
#include "game/game.h"

void MapGoldView::LateUpdate() {
  const Game* game = Game::Get();
  if (game == nullptr) return;
  const bool visible = game->isMapGoldVisible.Get();
  if (engine::GameObject* c = content.get(); c != nullptr && c->activeSelf() != visible) c->SetActive(visible);
  const int gold = game->save.Gold();
  // Gold changed while hidden is written once visible again; _shown starts at -1, so zero gets
  // written too.
  if (!visible || gold == _shown) return;
  _shown = gold;
  std::snprintf(_buffer, sizeof(_buffer), "%d", gold);
  if (engine::UIText* text = amount.get()) text->SetText(_buffer);
}
