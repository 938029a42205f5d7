#pragma once

#include <cstdint>

// The main window's timers by id (SetTimer / KillTimer on the main window). Setting an id that
// runs already restarts it with the new period; a timer fires every period until it is killed.
class WindowTimers {
 public:
  virtual ~WindowTimers() = default;
  virtual void SetTimer(unsigned id, std::uint32_t ms) = 0;
  virtual void KillTimer(unsigned id) = 0;
};
