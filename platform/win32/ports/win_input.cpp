#include "platform/win32/ports/win_input.h"

#include "platform/win32/ports/handles.h"

namespace {

INPUT ToInput(const InputRecord& record) {
  INPUT input{};
  input.type = record.type;
  if (record.type == kInputKeyboard) {
    input.ki.wVk = record.virtualKey;
    input.ki.wScan = record.scanCode;
    input.ki.dwFlags = record.keyFlags;
    input.ki.time = record.time;
    input.ki.dwExtraInfo = record.extraInfo;
  } else {
    input.mi.dx = record.dx;
    input.mi.dy = record.dy;
    input.mi.mouseData = record.mouseData;
    input.mi.dwFlags = record.mouseFlags;
    input.mi.time = record.time;
    input.mi.dwExtraInfo = record.extraInfo;
  }
  return input;
}

}  // namespace

unsigned WinInput::SendInput(const InputRecord& record) {
  INPUT input = ToInput(record);
  return ::SendInput(1, &input, sizeof(INPUT));
}

bool WinInput::SetCursorPos(Point screenPoint) {
  return ::SetCursorPos(screenPoint.x, screenPoint.y) != FALSE;
}

Point WinInput::GetCursorPos() {
  POINT p{};
  ::GetCursorPos(&p);
  return FromPoint(p);
}

std::int16_t WinInput::GetAsyncKeyState(int virtualKey) {
  return ::GetAsyncKeyState(virtualKey);
}

int WinInput::GetSystemMetrics(int index) {
  return ::GetSystemMetrics(index);
}
