/*
 * Binds a Window object to an HWND through a comctl32 subclass whose reference data is the object
 * pointer. A window property lets FromHandle find the object from the handle alone. Every message
 * passes SubclassProc, then HandleMessage. A stack CurrentMessage record lets Default call the
 * previous procedure at most once per message, and nested messages save and restore the outer
 * record. The binding ends at WM_NCDESTROY or at the object's destruction, whichever comes first.
 */
#include "platform/win32/ui/window.h"

namespace {

// Our subclass on a window, told apart from other code's subclasses by this id.
constexpr UINT_PTR kSubclassId = 0xC0A7;
// The bound object, for FromHandle (comctl32 exports GetWindowSubclass by ordinal only).
constexpr const char* kObjectProperty = "Corvane.Window";

// GET_X_LPARAM sign-extends, so points left of or above the client origin come out negative.
POINT PointOf(LPARAM lParam) {
  return POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
}

}  // namespace

Window::~Window() {
  // Removing the subclass here keeps later messages from reaching a destroyed object.
  Unbind();
}

Window* Window::FromHandle(HWND hwnd) {
  return hwnd != nullptr ? static_cast<Window*>(GetPropA(hwnd, kObjectProperty)) : nullptr;
}

bool Window::SetTimer(UINT_PTR id, UINT milliseconds) {
  return hwnd_ != nullptr && ::SetTimer(hwnd_, id, milliseconds, nullptr) != 0;
}

void Window::KillTimer(UINT_PTR id) {
  if (hwnd_ != nullptr) ::KillTimer(hwnd_, id);
}

bool Window::Bind(HWND hwnd) {
  // Binding the same window again succeeds without change.
  if (hwnd_ == hwnd && hwnd != nullptr) return true;
  if (hwnd_ != nullptr || !IsWindow(hwnd)) return false;
  // A window already claimed by another object's property is refused.
  if (Window* other = FromHandle(hwnd); other != nullptr && other != this) return false;
  if (!SetPropA(hwnd, kObjectProperty, this)) return false;
  if (!SetWindowSubclass(hwnd, &Window::SubclassProc, kSubclassId,
                         reinterpret_cast<DWORD_PTR>(this))) {
    // The property is undone so that FromHandle never answers an object without a subclass.
    RemovePropA(hwnd, kObjectProperty);
    return false;
  }
  hwnd_ = hwnd;
  return true;
}

void Window::Unbind() {
  if (hwnd_ == nullptr) return;
  // This runs while hwnd_ still names the window, since both removals need it.
  RemoveWindowSubclass(hwnd_, &Window::SubclassProc, kSubclassId);
  RemovePropA(hwnd_, kObjectProperty);
  hwnd_ = nullptr;
}

LRESULT Window::Default() {
  CurrentMessage* m = current_;
  // Outside message handling there is no message to default, so the answer is 0.
  if (m == nullptr) return 0;
  // The result is cached. OnEraseBkgnd calling Default, followed by HandleMessage's own Default,
  // runs the original procedure only once.
  if (!m->defaultDone) {
    m->defaultDone = true;
    m->defaultResult = DefSubclassProc(hwnd_, m->message, m->wParam, m->lParam);
  }
  return m->defaultResult;
}

LRESULT Window::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_TIMER:
      OnTimer(wParam);
      break;
    case WM_PAINT:
      OnPaint();
      break;
    case WM_ERASEBKGND:
      return OnEraseBkgnd(reinterpret_cast<HDC>(wParam)) ? TRUE : FALSE;
    case WM_SIZE:
      OnSize(static_cast<UINT>(wParam), LOWORD(lParam), HIWORD(lParam));
      break;
    case WM_MOUSEMOVE:
      OnMouseMove(static_cast<UINT>(wParam), PointOf(lParam));
      break;
    case WM_LBUTTONDOWN:
      OnLButtonDown(static_cast<UINT>(wParam), PointOf(lParam));
      break;
    case WM_LBUTTONUP:
      OnLButtonUp(static_cast<UINT>(wParam), PointOf(lParam));
      break;
    case WM_RBUTTONUP:
      OnRButtonUp(static_cast<UINT>(wParam), PointOf(lParam));
      break;
    case WM_SETCURSOR:
      return OnSetCursor(reinterpret_cast<HWND>(wParam), LOWORD(lParam), HIWORD(lParam)) ? TRUE
                                                                                         : FALSE;
    case WM_CAPTURECHANGED:
      OnCaptureChanged(reinterpret_cast<HWND>(lParam));
      break;
    case WM_KILLFOCUS:
      OnKillFocus(reinterpret_cast<HWND>(wParam));
      break;
    default:
      break;
  }
  // Every message ends here. When a handler already called Default, the cached result comes back.
  return Default();
}

LRESULT CALLBACK Window::SubclassProc(HWND /*hwnd*/, UINT message, WPARAM wParam, LPARAM lParam,
                                      UINT_PTR /*id*/, DWORD_PTR refData) {
  auto* self = reinterpret_cast<Window*>(refData);
  CurrentMessage m{message, wParam, lParam, false, 0};
  // A handler that sends a message to its own window re-enters here, so the outer record is saved
  // and restored.
  CurrentMessage* outer = self->current_;
  self->current_ = &m;
  LRESULT result = self->HandleMessage(message, wParam, lParam);
  self->current_ = outer;
  // This runs after HandleMessage, so WM_NCDESTROY's default has already gone through the
  // subclass.
  if (message == WM_NCDESTROY) {
    // The window is going; its object may outlive it (dialogs and controls are members).
    self->Unbind();
  }
  return result;
}
