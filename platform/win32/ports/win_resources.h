#pragma once

#include <cstdint>

#include "platform/resources.h"

// Bitmap resources of a module (the executable by default), read as device-independent
// sections so that the pixels are the file's whatever the display depth.
class WinResources : public Resources {
 public:
  WinResources() = default;
  // module: an HMODULE as an integer; 0 is the executable.
  explicit WinResources(std::uintptr_t module) : module_(module) {}
  Image LoadBitmap(int id) override;

 private:
  std::uintptr_t module_ = 0;
};
