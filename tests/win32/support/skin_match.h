#pragma once

#include <vector>

#include "platform/image.h"
#include "platform/win32/windows_api.h"

// Comparing the main window with the skin it is painted from.
namespace wintest {

// What the main window draws over its skin, in client coordinates: the five text slots, the
// four buttons and the display.
std::vector<RECT> MainWindowOverlays(HWND main);

// What the display draws over its own background before any table has been read, in the
// display's coordinates: the deck, the Reset picture and the numbers of the trick counts.
std::vector<RECT> DisplayStartPictures();

// The pixels of picture that differ from the skin, outside the excluded rectangles (picture
// coordinates). The picture's (0, 0) lies on the skin's pixel origin; below the skin its last
// row stands for the rows the window repeats, and a pixel right of the skin always differs.
int SkinDifferences(const Image& picture, const Image& skin, POINT origin,
                    const std::vector<RECT>& excluded);

}  // namespace wintest
