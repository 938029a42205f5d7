#pragma once

#include <array>

#include "platform/geometry.h"

// Lays the 43 regions of the game table out from the anchor (window coordinates). Entries
// nothing lays out (the hand slots 0 to 12 among them) get the empty rectangle (0, 10, 0, 10).
void LayoutRegions(int anchorX, int anchorY, std::array<Rect, 43>& regions);
