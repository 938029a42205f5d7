#include <algorithm>

#include "platform/sim/sim_desktop_state.h"

namespace {

// Absolute mouse coordinates run 0..65535 across the screen. Senders map pixel x to
// x * 65535 / (size - 1) (rounded down); rounding the way back up lands on x again.
int FromAbsolute(std::int32_t value, int size) {
  if (size <= 1) return 0;
  const std::int64_t v = std::clamp<std::int64_t>(value, 0, 65535);
  return static_cast<int>((v * (size - 1) + 65534) / 65535);
}

struct ButtonEvent {
  std::uint32_t flag;
  int physical;  // 0 left, 1 right, -1 middle
  bool down;
};

constexpr ButtonEvent kButtonEvents[] = {
    {kMouseLeftDown, 0, true}, {kMouseLeftUp, 0, false},     {kMouseRightDown, 1, true},
    {kMouseRightUp, 1, false}, {kMouseMiddleDown, -1, true}, {kMouseMiddleUp, -1, false},
};

// What the window hears: with swapped buttons the physical left button is the logical right one.
std::uint32_t LogicalFlag(std::uint32_t flag, bool swapped) {
  if (!swapped) return flag;
  switch (flag) {
    case kMouseLeftDown:
      return kMouseRightDown;
    case kMouseLeftUp:
      return kMouseRightUp;
    case kMouseRightDown:
      return kMouseLeftDown;
    case kMouseRightUp:
      return kMouseLeftUp;
    default:
      return flag;
  }
}

}  // namespace

unsigned SimDesktop::SendInput(const InputRecord& record) {
  sentInput.push_back(record);
  Impl& s = *impl_;
  if (record.type == kInputKeyboard) {
    const bool down = (record.keyFlags & kKeyEventKeyUp) == 0;
    s.keysDown[record.virtualKey] = down;
    if (SimWindowContent* focus = FocusContent()) focus->OnKey(record.virtualKey, down);
    return 1;
  }
  if (record.type != kInputMouse) return 0;

  if ((record.mouseFlags & kMouseMove) != 0) {
    if ((record.mouseFlags & kMouseAbsolute) != 0) {
      // Units span the primary screen, or with the flag every monitor.
      const Rect span = (record.mouseFlags & kMouseVirtualDesk) != 0
                            ? s.VirtualScreen()
                            : Rect{0, 0, s.screenWidth, s.screenHeight};
      SetCursorPos({span.left + FromAbsolute(record.dx, span.right - span.left),
                    span.top + FromAbsolute(record.dy, span.bottom - span.top)});
    } else
      SetCursorPos({s.cursor.x + record.dx, s.cursor.y + record.dy});
  }
  for (const ButtonEvent& e : kButtonEvents) {
    if ((record.mouseFlags & e.flag) == 0) continue;
    if (e.physical >= 0) s.heldBySent[e.physical] = e.down;
    // The content of the window under the cursor, or of its nearest ancestor that has one.
    WindowHandle target = WindowFromPoint(s.cursor);
    while (target != 0 && s.Find(target) != nullptr && s.Find(target)->content == nullptr)
      target = s.Find(target)->parent;
    SimWindow* w = s.Find(target);
    if (w == nullptr || w->content == nullptr) continue;
    const Rect r = s.ScreenRect(*w);
    w->content->OnMouseButton(LogicalFlag(e.flag, s.swappedButtons),
                              {s.cursor.x - r.left, s.cursor.y - r.top});
  }
  return 1;
}

// The keyboard focus: the foreground window when it has content, else the first of its
// descendants that has (a browser's focus sits in its page, a child window).
SimWindowContent* SimDesktop::FocusContent() {
  const SimWindow* top = impl_->Find(impl_->foreground);
  if (top == nullptr) return nullptr;
  if (top->content != nullptr) return top->content;
  for (WindowHandle h : ChildWindows(impl_->foreground))
    if (SimWindowContent* content = impl_->windows.at(h).content) return content;
  return nullptr;
}

// The cursor stays on the desktop (here: inside the virtual desktop's bounding rectangle).
bool SimDesktop::SetCursorPos(Point screenPoint) {
  const Rect desk = impl_->VirtualScreen();
  impl_->cursor = {std::clamp(screenPoint.x, desk.left, desk.right - 1),
                   std::clamp(screenPoint.y, desk.top, desk.bottom - 1)};
  return true;
}

Point SimDesktop::GetCursorPos() {
  return impl_->cursor;
}

std::int16_t SimDesktop::GetAsyncKeyState(int virtualKey) {
  bool down = false;
  // Mouse buttons are reported by their physical position, whatever the swap.
  if (virtualKey == kVkLButton || virtualKey == kVkRButton) {
    const int b = virtualKey == kVkLButton ? 0 : 1;
    down = impl_->heldByUser[b] || impl_->heldBySent[b];
  } else {
    auto it = impl_->keysDown.find(virtualKey);
    down = it != impl_->keysDown.end() && it->second;
  }
  return down ? static_cast<std::int16_t>(-32768) : std::int16_t{0};
}

int SimDesktop::GetSystemMetrics(int index) {
  switch (index) {
    case kSmCxScreen:
      return impl_->screenWidth;
    case kSmCyScreen:
      return impl_->screenHeight;
    case kSmSwapButton:
      return impl_->swappedButtons ? 1 : 0;
    case kSmXVirtualScreen:
      return impl_->VirtualScreen().left;
    case kSmYVirtualScreen:
      return impl_->VirtualScreen().top;
    case kSmCxVirtualScreen:
      return impl_->VirtualScreen().right - impl_->VirtualScreen().left;
    case kSmCyVirtualScreen:
      return impl_->VirtualScreen().bottom - impl_->VirtualScreen().top;
    default:
      return 0;
  }
}

void SimDesktop::SetSwappedButtons(bool swapped) {
  impl_->swappedButtons = swapped;
}

void SimDesktop::SetPhysicalButton(int button, bool down) {
  if (button == 0 || button == 1) impl_->heldByUser[button] = down;
}
