#pragma once

#include "platform/clock.h"
#include "platform/input.h"
#include "platform/resources.h"
#include "platform/screen_capture.h"
#include "platform/window_system.h"

// The ports the screen side reaches the operating system through, bundled for passing around.
struct Platform {
  WindowSystem& windows;
  ScreenCapture& capture;
  InputPort& input;
  Clock& clock;
  Resources& resources;
};
