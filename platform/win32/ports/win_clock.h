#pragma once

#include "platform/clock.h"

// The system's tick count and sleep, and the message pump of the calling thread.
class WinClock : public Clock {
 public:
  std::uint32_t TickCount() override;
  void Sleep(std::uint32_t ms) override;
  void PumpMessages() override;
};
