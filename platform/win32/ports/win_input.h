#pragma once

#include "platform/input.h"

// Synthetic input and input state on the real system.
class WinInput : public InputPort {
 public:
  unsigned SendInput(const InputRecord& record) override;
  bool SetCursorPos(Point screenPoint) override;
  Point GetCursorPos() override;
  std::int16_t GetAsyncKeyState(int virtualKey) override;
  int GetSystemMetrics(int index) override;
};
