#pragma once
// The level scene's templates: the whole level screen, and a monster by the id a level record
// names. Both are scene data written as code.
#include <string_view>

#include "engine/scene.h"

engine::Template LevelScreenTemplate();
// One builder for every monster: its frames are read from assets/Sprites/Monsters/<id>/
// (idle_0, idle_1, attack, hit, death). An id without art yet logs one warning and stands in as a
// labelled placeholder.
engine::Template MonsterTemplate(std::string_view id);
