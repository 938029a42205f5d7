#pragma once

#include <cstdint>

#include "platform/geometry.h"

// The system's input record values (SendInput).
constexpr std::uint32_t kInputMouse = 0;
constexpr std::uint32_t kInputKeyboard = 1;

constexpr std::uint32_t kMouseMove = 0x0001;
constexpr std::uint32_t kMouseLeftDown = 0x0002;
constexpr std::uint32_t kMouseLeftUp = 0x0004;
constexpr std::uint32_t kMouseRightDown = 0x0008;
constexpr std::uint32_t kMouseRightUp = 0x0010;
constexpr std::uint32_t kMouseMiddleDown = 0x0020;
constexpr std::uint32_t kMouseMiddleUp = 0x0040;
constexpr std::uint32_t kMouseVirtualDesk = 0x4000;  // absolute units span every monitor
constexpr std::uint32_t kMouseAbsolute = 0x8000;

constexpr std::uint32_t kKeyEventKeyUp = 0x0002;

constexpr int kVkLButton = 0x01;
constexpr int kVkRButton = 0x02;
constexpr int kVkControl = 0x11;
constexpr int kVk0 = 0x30;

constexpr int kSmCxScreen = 0;
constexpr int kSmCyScreen = 1;
constexpr int kSmSwapButton = 23;
// The virtual desktop: the smallest rectangle holding every monitor, in screen coordinates.
constexpr int kSmXVirtualScreen = 76;
constexpr int kSmYVirtualScreen = 77;
constexpr int kSmCxVirtualScreen = 78;
constexpr int kSmCyVirtualScreen = 79;

// One INPUT record with the fields the system documents for mouse and keyboard events.
struct InputRecord {
  std::uint32_t type = kInputMouse;
  // Mouse.
  std::int32_t dx = 0;
  std::int32_t dy = 0;
  std::uint32_t mouseData = 0;
  std::uint32_t mouseFlags = 0;
  // Keyboard.
  std::uint16_t virtualKey = 0;
  std::uint16_t scanCode = 0;
  std::uint32_t keyFlags = 0;
  // Both.
  std::uint32_t time = 0;
  std::uintptr_t extraInfo = 0;
  friend bool operator==(const InputRecord&, const InputRecord&) = default;
};

// Synthetic input and the input state the readers ask about.
class InputPort {
 public:
  virtual ~InputPort() = default;
  // SendInput with one record; the number of records the system took.
  virtual unsigned SendInput(const InputRecord& record) = 0;
  virtual bool SetCursorPos(Point screenPoint) = 0;
  virtual Point GetCursorPos() = 0;
  virtual std::int16_t GetAsyncKeyState(int virtualKey) = 0;
  virtual int GetSystemMetrics(int index) = 0;
};
