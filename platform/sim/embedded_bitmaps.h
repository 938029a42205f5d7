#pragma once

#include <cstddef>
#include <cstdint>

// The files res/bitmaps/<id>.bmp, built into the program (generated at configure time).
struct EmbeddedBytes {
  const std::uint8_t* data = nullptr;
  std::size_t size = 0;
};

// The file's bytes; size 0 when there is no bitmap of that id.
EmbeddedBytes FindEmbeddedBitmap(int id);
