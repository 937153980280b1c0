#pragma once
// The guide as the level's pause menu opens it, over the paused level: the title's screen under
// a type of its own. View::binder keeps one view per concrete type, so the level's guide, built
// and dropped with every level screen, never takes the title's place there (nor removes it when
// the level is left).
#include "app/tutorial_view.h"

class GameTutorialView final : public TutorialView {};
