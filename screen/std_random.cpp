/*
 * Advances the linear congruential state and returns bits 16 to 30.
 */
#include "screen/std_random.h"

int StdRandom::Next() {
  state_ = state_ * 214013u + 2531011u;
  return static_cast<int>((state_ >> 16) & 0x7FFF);
}
