#pragma once

#include <cstdint>

#include "platform/clock.h"
#include "platform/geometry.h"
#include "platform/input.h"
#include "platform/window_system.h"

// Waits at least ms milliseconds, dispatching the thread's messages meanwhile.
void Wait(Clock& clock, std::uint32_t ms);
void PumpMessages(Clock& clock);
// The logical primary (secondary = false) or secondary button is down now.
bool IsMouseButtonDown(InputPort& input, bool secondary);
float Distance(int x1, int y1, int x2, int y2);
bool SamePoint(int x1, int y1, int x2, int y2);
bool PointInRect(int left, int top, int right, int bottom, int x, int y);
bool IsPointInWindow(WindowSystem& windows, WindowHandle window, int x, int y);
Point WindowOffsetToScreen(WindowSystem& windows, WindowHandle window, int x, int y);
WindowHandle GetTopLevelWindow(WindowSystem& windows, WindowHandle window);
Rect ShiftRectX(Rect rect, int d);
Rect ShiftRectY(Rect rect, int d);
Rect InflatedRect(int d, Rect rect);
Rect RectToOrigin(Rect rect);
