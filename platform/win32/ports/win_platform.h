#pragma once

#include "platform/platform.h"
#include "platform/win32/ports/win_clock.h"
#include "platform/win32/ports/win_input.h"
#include "platform/win32/ports/win_resources.h"
#include "platform/win32/ports/win_screen_capture.h"
#include "platform/win32/ports/win_window_system.h"

// One of each port on the real system, bundled as the screen side takes them.
struct WinPlatform {
  WinWindowSystem windows;
  WinScreenCapture capture;
  WinInput input;
  WinClock clock;
  WinResources resources;
  Platform platform{windows, capture, input, clock, resources};

  WinPlatform() = default;
  WinPlatform(const WinPlatform&) = delete;
  WinPlatform& operator=(const WinPlatform&) = delete;
};
