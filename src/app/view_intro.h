#pragma once
// The intro screen.
#include "presentation/view.h"

// TODO(music): its music starts whenever it is shown.
class ViewIntro : public View {};
