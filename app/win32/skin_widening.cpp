/*
 * Widens a 3-byte-per-pixel skin by repeating the pixel before column 210 and shifting the rest
 * right.
 */
#include "app/win32/skin_widening.h"

#include <cstring>

Image WidenSkin(const Image& skin, int width) {
  const int extra = width - skin.Width();
  if (extra <= 0 || skin.Width() <= kSkinWidenAfterColumn) return skin;
  Image wide(width, skin.Height());
  const int right = skin.Width() - kSkinWidenAfterColumn;
  for (int y = 0; y < skin.Height(); ++y) {
    const std::uint8_t* source = skin.Row(y);
    std::uint8_t* target = wide.Row(y);
    std::memcpy(target, source, 3 * kSkinWidenAfterColumn);
    for (int x = kSkinWidenAfterColumn; x < kSkinWidenAfterColumn + extra; ++x)
      std::memcpy(target + 3 * x, source + 3 * (kSkinWidenAfterColumn - 1), 3);
    std::memcpy(target + 3 * (kSkinWidenAfterColumn + extra), source + 3 * kSkinWidenAfterColumn,
                static_cast<std::size_t>(3 * right));
  }
  return wide;
}
