#pragma once

#include <string>
#include <string_view>

#include "platform/image.h"

// A font as the window system's font description gives it. height follows the system's sign
// rule: positive is the cell height in pixels, negative the character height (cell less the
// internal leading).
struct FontSpec {
  std::string face = "Arial";
  int height = 14;
  bool bold = false;
  bool italic = false;
};

// The two fonts our windows use.
inline FontSpec DisplayNumberFont() {
  return FontSpec{"Arial", 14, true, false};  // the display's numbers: 14 px cells, bold
}
inline FontSpec TextSlotFont() {
  return FontSpec{"Arial", -13, false, false};  // the main window's text slots: 10 points
}

// How a text sits in its box.
enum class TextPlacement {
  kTopLeftClipped,    // one line from the box's top-left corner, cut off at the box's edges
  kCentredUnclipped,  // one line centred both ways; ink may spill over the box
};

// Where a window's paint lands: the buffer of one paint, with (0, 0) at the window's top-left
// corner. Everything outside the surface is clipped.
class DrawingSurface {
 public:
  virtual ~DrawingSurface() = default;

  virtual int Width() const = 0;
  virtual int Height() const = 0;

  // Copies the width x height area of picture whose top-left is (srcX, srcY) to (x, y), as it
  // is. Parts of the area outside the picture draw nothing.
  virtual void CopyPicture(const Image& picture, int srcX, int srcY, int width, int height, int x,
                           int y) = 0;

  // Draws the whole picture with its top-left at (x, y); the surface stays unchanged under
  // every pure white RGB(255, 255, 255) pixel. An empty picture draws nothing.
  virtual void DrawTransparent(const Image& picture, int x, int y) = 0;

  // Draws text in the box (right and bottom edges exclusive, as window rectangles are) with a
  // transparent background.
  virtual void DrawText(std::string_view text, Rect box, const FontSpec& font,
                        TextPlacement placement, Colour ink) = 0;
};
