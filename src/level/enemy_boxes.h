#pragma once
// Holds the three opponent boxes of the level screen; a level shows exactly one.
#include "engine/object.h"
#include "level/chest_box_view.h"
#include "level/monster_box_view.h"
#include "presentation/view.h"

class EnemyBoxes : public View {
 public:
  engine::Handle<MonsterBoxView> monsterView;
  engine::Handle<BossBoxView> bossView;
  engine::Handle<ChestBoxView> chestView;

  enum class Shown { Monsters, Boss, Chest };
  void Show(Shown shown);
};
