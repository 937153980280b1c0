/*
 * Activates the opponent box a level asks for and deactivates the other two; an unset handle is
 * skipped.
 */
#include "level/enemy_boxes.h"

#include "engine/game_object.h"

void EnemyBoxes::Show(Shown shown) {
  if (MonsterBoxView* m = monsterView.get()) m->gameObject().SetActive(shown == Shown::Monsters);
  if (MonsterBoxView* b = bossView.get()) b->gameObject().SetActive(shown == Shown::Boss);
  if (ChestBoxView* c = chestView.get()) c->gameObject().SetActive(shown == Shown::Chest);
}
