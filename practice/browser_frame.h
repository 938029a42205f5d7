#pragma once

#include <string>

#include "platform/image.h"

// The browser around the page: a tab strip with the title, a toolbar, thin borders. The page
// area is the rest of the window.
namespace practice {

constexpr int kFrameLeft = 8;
constexpr int kFrameTop = 80;
constexpr int kFrameRight = 8;
constexpr int kFrameBottom = 8;

// The window size whose page area measures width x height.
constexpr int WindowWidthFor(int pageWidth) {
  return pageWidth + kFrameLeft + kFrameRight;
}
constexpr int WindowHeightFor(int pageHeight) {
  return pageHeight + kFrameTop + kFrameBottom;
}

// Draws the frame into a window picture of its size and the page into its page area.
void DrawBrowserWindow(Image& window, const Image& page, const std::string& title);

}  // namespace practice
