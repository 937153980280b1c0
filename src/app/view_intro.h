#pragma once
// The intro screen.
#include "presentation/view.h"

// Its story music starts whenever it is shown (a PlayMusicOnEnable beside it, set by the scene).
class ViewIntro : public View {};
