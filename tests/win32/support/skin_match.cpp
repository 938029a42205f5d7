/*
 * Counts how far a captured window picture departs from its skin image, leaving out areas the
 * program paints itself. MainWindowOverlays and DisplayStartPictures supply those areas as
 * rectangles, which callers pass to SkinDifferences as exclusions.
 */
#include "tests/win32/support/skin_match.h"

#include <algorithm>

#include "tests/win32/support/desktop.h"

namespace wintest {

std::vector<RECT> MainWindowOverlays(HWND main) {
  RECT client{};
  GetClientRect(main, &client);
  const LONG w = client.right, h = client.bottom;
  // These five follow the client's right and bottom edges; the five added below come from the
  // controls' own rectangles.
  std::vector<RECT> overlays = {{9, h - 21, w - 75, h - 4},
                                {w - 59, h - 19, w, h - 4},
                                {w - 218, h - 132, w - 116, h - 119},
                                {w - 90, h - 132, w + 20, h - 119},
                                {w - 218, h - 119, w - 5, h - 104}};
  for (int control : {1003, 1004, 1005, 1006, 1009})
    overlays.push_back(ControlRectInClient(main, control));
  return overlays;
}

std::vector<RECT> DisplayStartPictures() {
  // Each 20 x 20 box below loses its inner 14 x 14 part: the box at (154, 80) gives {157, 83, 171,
  // 97}, leaving a 3-pixel skin border.
  std::vector<RECT> pictures = {{0, 6, 147, 110}, {156, 124, 211, 164}};  // deck, Reset
  // A number is centred in its 20 x 20 box; the box's own frame stays skin.
  for (POINT box : {POINT{154, 80}, POINT{172, 61}, POINT{190, 80}, POINT{172, 99}})
    pictures.push_back({box.x + 3, box.y + 3, box.x + 17, box.y + 17});
  return pictures;
}

int SkinDifferences(const Image& picture, const Image& skin, POINT origin,
                    const std::vector<RECT>& excluded) {
  // An empty skin makes every pixel count as a difference.
  if (skin.IsEmpty()) return picture.Width() * picture.Height();
  int differences = 0;
  for (int y = 0; y < picture.Height(); ++y) {
    // Rows past the skin's bottom reuse its last row: with a 50-row skin and origin.y 0, picture
    // row 60 compares with skin row 49.
    const int skinY = std::min(static_cast<int>(origin.y) + y, skin.Height() - 1);
    for (int x = 0; x < picture.Width(); ++x) {
      const POINT p{x, y};
      if (std::any_of(excluded.begin(), excluded.end(),
                      [&](const RECT& r) { return PtInRect(&r, p); }))
        continue;
      const int skinX = static_cast<int>(origin.x) + x;
      // A column past the skin's right edge counts as a difference whatever its colour.
      if (skinX >= skin.Width() || picture.PixelAt(x, y) != skin.PixelAt(skinX, skinY))
        ++differences;
    }
  }
  return differences;
}

}  // namespace wintest
