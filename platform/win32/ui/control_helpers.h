#pragma once

#include <string>

#include "platform/win32/windows_api.h"

// Small helpers on a dialog's controls and on window geometry. Ids that name no control are
// ignored (empty rectangle, empty text, false).

std::string WindowText(HWND window);

// The control's window rectangle in its dialog's client coordinates.
RECT ControlRect(HWND dialog, int id);
bool MoveControl(HWND dialog, int id, int x, int y, int width, int height, bool repaint = true);
bool ShowControl(HWND dialog, int id, bool show);
bool EnableControl(HWND dialog, int id, bool enable);
bool SetControlText(HWND dialog, int id, const std::string& text);
std::string ControlText(HWND dialog, int id);

RECT ClientRect(HWND window);
POINT ScreenToClientPoint(HWND window, POINT screen);
POINT ClientToScreenPoint(HWND window, POINT client);

// Trackbar range; the position is exchanged by DataExchange::SliderPosition.
void SetSliderRange(HWND dialog, int id, int minimum, int maximum, bool redraw);
