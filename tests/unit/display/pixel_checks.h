#pragma once

#include <cstdlib>
#include <string>

#include "platform/bmp_file.h"
#include "platform/image.h"
#include "platform/image_surface.h"

// The smallest rectangle (inclusive) holding every pixel where a and b differ; left > right
// when they are equal. Both pictures have one size.
inline Rect DiffBox(const Image& a, const Image& b) {
  Rect box{a.Width(), a.Height(), -1, -1};
  for (int y = 0; y < a.Height(); ++y) {
    for (int x = 0; x < a.Width(); ++x) {
      if (a.PixelAt(x, y) == b.PixelAt(x, y)) continue;
      box.left = std::min(box.left, x);
      box.top = std::min(box.top, y);
      box.right = std::max(box.right, x);
      box.bottom = std::max(box.bottom, y);
    }
  }
  return box;
}

// The picture with its white left out, drawn on a copy of the background.
inline Image With(Image background, const Image& picture, int x, int y) {
  ImageSurface(background).DrawTransparent(picture, x, y);
  return background;
}

// Compares with a committed picture; CORVANE_UPDATE_GOLDEN=1 writes it instead.
inline bool MatchesGolden(const Image& image, const std::string& name) {
  const std::string path = std::string(CORVANE_GOLDEN_DIR) + "/" + name + ".bmp";
  const char* update = std::getenv("CORVANE_UPDATE_GOLDEN");
  if (update != nullptr && std::string(update) == "1") return WriteBmpFile(path, image);
  Image golden;
  return ReadBmpFile(path, golden) && golden == image;
}

inline Image Crop(const Image& image, int x, int y, int width, int height) {
  Image out(width, height);
  ImageSurface(out).CopyPicture(image, x, y, width, height, 0, 0);
  return out;
}
