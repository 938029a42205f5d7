#pragma once

#include "platform/image.h"

// The main window's skin on a client wider than the skin (a dialog font wider than designed,
// the high-DPI fit): the skin's columns from 204 to 209 are all alike, so the skin is widened
// by repeating column 209, its strips stay under the text slots that the wider client moves
// right, and its right frame closes at the window's edge.
inline constexpr int kSkinWidenAfterColumn = 210;

// The skin widened to width; a copy when it is that wide already, or wider.
Image WidenSkin(const Image& skin, int width);
