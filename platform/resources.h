#pragma once

#include "platform/image.h"

// The executable's bitmap resources by numeric id.
class Resources {
 public:
  virtual ~Resources() = default;
  // The bitmap as 24-bit pixels; an empty image when there is no bitmap of that id.
  virtual Image LoadBitmap(int id) = 0;
};
