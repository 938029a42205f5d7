#pragma once

#include <cstdint>

// The calendar clock.
class WallClock {
 public:
  virtual ~WallClock() = default;
  // time(): seconds since 1970 (UTC); seeds the click randomness.
  virtual std::int64_t UnixSeconds() = 0;
  // The local date and time as seconds on a continuous scale; differences are elapsed time.
  virtual std::int64_t LocalSeconds() = 0;
};
