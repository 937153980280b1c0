#pragma once
// The guide to playing, built hidden inside `parent`: over the title menu (the title's guide)
// or over the level's pause menu (the level's, rebuilt with every level screen).
#include "engine/game_object.h"

class TutorialView;
class GameTutorialView;

TutorialView& BuildTutorialScreen(engine::GameObject& parent);
GameTutorialView& BuildGameTutorialScreen(engine::GameObject& parent);
