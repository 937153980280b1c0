#pragma once
// "Inventory full!" beside the inventory's button while no looted item would fit; it blinks
// so the player notices the drops he finds are being lost.
#include "presentation/view.h"

class InventoryFullFeedback : public View {};
