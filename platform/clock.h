#pragma once

#include <cstdint>

// Time and the message pump of the main window's thread.
class Clock {
 public:
  virtual ~Clock() = default;
  // GetTickCount: milliseconds, wrapping at 2^32.
  virtual std::uint32_t TickCount() = 0;
  // Sleep: blocks without dispatching messages.
  virtual void Sleep(std::uint32_t ms) = 0;
  // Dispatches every waiting message of the thread (timers included).
  virtual void PumpMessages() = 0;
};
