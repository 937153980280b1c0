#pragma once
// The screens the title menu opens, each built hidden over the menu inside `parent` (the title
// view's object): options (with its achievements page), the guide to playing, and the credits.
#include "engine/game_object.h"
#include "scenes/tutorial_screen.h"

class OptionsView;
class CreditsView;

OptionsView& BuildOptionsScreen(engine::GameObject& parent);
CreditsView& BuildCreditsScreen(engine::GameObject& parent);
