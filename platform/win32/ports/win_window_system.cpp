#include "platform/win32/ports/win_window_system.h"

#include "platform/win32/ports/handles.h"

namespace {

BOOL CALLBACK AppendWindow(HWND window, LPARAM list) {
  reinterpret_cast<std::vector<WindowHandle>*>(list)->push_back(ToHandle(window));
  return TRUE;
}

// The system cuts the text to the buffer; a buffer of no characters reads nothing.
template <typename Read>
std::string ReadIntoBuffer(int bufferChars, Read read) {
  if (bufferChars <= 0) return {};
  std::string text(static_cast<std::size_t>(bufferChars), '\0');
  const int length = read(text.data(), bufferChars);
  text.resize(static_cast<std::size_t>(length > 0 && length < bufferChars ? length : 0));
  return text;
}

}  // namespace

std::vector<WindowHandle> WinWindowSystem::TopLevelWindows() {
  std::vector<WindowHandle> windows;
  ::EnumWindows(AppendWindow, reinterpret_cast<LPARAM>(&windows));
  return windows;
}

std::vector<WindowHandle> WinWindowSystem::ChildWindows(WindowHandle parent) {
  std::vector<WindowHandle> windows;
  // A null parent would enumerate the top-level windows instead.
  if (parent == 0) return windows;
  ::EnumChildWindows(ToHwnd(parent), AppendWindow, reinterpret_cast<LPARAM>(&windows));
  return windows;
}

std::string WinWindowSystem::ClassName(WindowHandle window, int bufferChars) {
  return ReadIntoBuffer(bufferChars, [&](char* buffer, int chars) {
    return ::GetClassNameA(ToHwnd(window), buffer, chars);
  });
}

std::string WinWindowSystem::WindowText(WindowHandle window, int bufferChars) {
  return ReadIntoBuffer(bufferChars, [&](char* buffer, int chars) {
    return ::GetWindowTextA(ToHwnd(window), buffer, chars);
  });
}

std::uint32_t WinWindowSystem::Style(WindowHandle window) {
  return static_cast<std::uint32_t>(::GetWindowLongA(ToHwnd(window), GWL_STYLE));
}

bool WinWindowSystem::IsWindow(WindowHandle window) {
  return ::IsWindow(ToHwnd(window)) != FALSE;
}

bool WinWindowSystem::IsWindowVisible(WindowHandle window) {
  return ::IsWindowVisible(ToHwnd(window)) != FALSE;
}

bool WinWindowSystem::IsIconic(WindowHandle window) {
  return ::IsIconic(ToHwnd(window)) != FALSE;
}

WindowHandle WinWindowSystem::DesktopWindow() {
  return ToHandle(::GetDesktopWindow());
}

WindowHandle WinWindowSystem::Parent(WindowHandle window) {
  return ToHandle(::GetParent(ToHwnd(window)));
}

bool WinWindowSystem::GetWindowRect(WindowHandle window, Rect& rect) {
  RECT r{};
  if (!::GetWindowRect(ToHwnd(window), &r)) return false;
  rect = {r.left, r.top, r.right, r.bottom};
  return true;
}

Point WinWindowSystem::ClientToScreen(WindowHandle window, Point p) {
  POINT q = ToPoint(p);
  ::ClientToScreen(ToHwnd(window), &q);
  return FromPoint(q);
}

Point WinWindowSystem::ScreenToClient(WindowHandle window, Point p) {
  POINT q = ToPoint(p);
  ::ScreenToClient(ToHwnd(window), &q);
  return FromPoint(q);
}

WindowHandle WinWindowSystem::WindowFromPoint(Point screenPoint) {
  return ToHandle(::WindowFromPoint(ToPoint(screenPoint)));
}

WindowHandle WinWindowSystem::ForegroundWindow() {
  return ToHandle(::GetForegroundWindow());
}

bool WinWindowSystem::SetForegroundWindow(WindowHandle window) {
  return ::SetForegroundWindow(ToHwnd(window)) != FALSE;
}

bool WinWindowSystem::ResizeWindow(WindowHandle window, int width, int height) {
  return ::SetWindowPos(ToHwnd(window), nullptr, 0, 0, width, height,
                        SWP_NOMOVE | SWP_NOZORDER | SWP_NOOWNERZORDER) != FALSE;
}

WindowHandle WinWindowSystem::FindWindow(const std::string& className, const std::string& title) {
  return ToHandle(::FindWindowA(className.empty() ? nullptr : className.c_str(),
                                title.empty() ? nullptr : title.c_str()));
}
