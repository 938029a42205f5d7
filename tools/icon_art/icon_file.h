#pragma once

#include <cstdint>
#include <string>
#include <vector>

// A square picture with straight (not premultiplied) alpha, rows top-down.
struct IconImage {
  int size = 0;
  std::vector<std::uint32_t> argb;  // 0xAARRGGBB
};

// Writes the pictures as one .ico file (32-bit colour with alpha and the 1-bit mask).
bool WriteIconFile(const std::string& path, const std::vector<IconImage>& images);
