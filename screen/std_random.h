#pragma once

#include <cstdint>

// The C runtime's rand() of the Windows compilers, so native and Windows builds click the same
// points for the same seed.
class StdRandom {
 public:
  void Seed(unsigned seed) { state_ = seed; }
  // 0 to 32767.
  int Next();

 private:
  std::uint32_t state_ = 1;  // the runtime's state before any seeding
};
