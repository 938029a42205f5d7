/*
 * Creates real windows for tests from a TestWindowSpec. It paints each one in a fill colour with
 * coloured patches on top, and appends the listed mouse, key, timer and WM_APP messages it
 * receives to a per-window log. Create keeps each window's State in a deque and passes the State's
 * address as the creation parameter. The window procedure stores that pointer in GWLP_USERDATA on
 * WM_NCCREATE and reads it back on every later message. Messages reach the procedure only while
 * PumpFor runs this thread's message loop, so a test must pump before it reads a log. The
 * destructor destroys the windows newest first and pumps once more.
 */
#include "tests/win32/ports/test_windows.h"

namespace {

// Converts an inclusive rectangle to the exclusive RECT that FillRect expects, so {0,0,9,9} fills
// a 10 by 10 square.
void PaintRect(HDC dc, const Rect& inclusive, Colour colour) {
  const RECT r{inclusive.left, inclusive.top, inclusive.right + 1, inclusive.bottom + 1};
  HBRUSH brush = ::CreateSolidBrush(colour);  // both keep red in the low byte
  ::FillRect(dc, &r, brush);
  ::DeleteObject(brush);
}

LRESULT CALLBACK TestWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    auto* create = reinterpret_cast<CREATESTRUCTA*>(lParam);
    ::SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
  }
  // Messages that arrive before WM_NCCREATE find no pointer stored yet and get the default
  // handling.
  auto* state = reinterpret_cast<TestWindows::State*>(::GetWindowLongPtrA(window, GWLP_USERDATA));
  if (state == nullptr) return ::DefWindowProcA(window, message, wParam, lParam);
  switch (message) {
    // Reporting the background as already erased skips the default erase, so only WM_PAINT decides
    // the pixels.
    case WM_ERASEBKGND:
      return 1;
    case WM_PAINT: {
      PAINTSTRUCT ps{};
      HDC dc = ::BeginPaint(window, &ps);
      RECT client{};
      ::GetClientRect(window, &client);
      // The client rectangle's right and bottom are exclusive, so subtracting one makes it
      // inclusive for PaintRect. The patches are then drawn in list order, so later ones cover
      // earlier ones.
      PaintRect(dc, {0, 0, client.right - 1, client.bottom - 1}, state->spec.fill);
      for (const auto& [rect, colour] : state->spec.patches) PaintRect(dc, rect, colour);
      ::EndPaint(window, &ps);
      return 0;
    }
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_LBUTTONDBLCLK:
      // Positions are client coordinates from lParam. GET_X_LPARAM keeps the sign, so points left
      // of or above the client area come out negative.
      state->log.events.push_back(
          {message, wParam, {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}, false});
      return 0;
    case WM_KEYDOWN:
    case WM_KEYUP:
    case WM_TIMER:
    case WM_APP:
      // Ctrl is sampled when the message is handled, not when it was posted. A negative
      // GetKeyState means the key is down.
      state->log.events.push_back({message, wParam, {}, ::GetKeyState(VK_CONTROL) < 0});
      return 0;
    default:
      return ::DefWindowProcA(window, message, wParam, lParam);
  }
}

void RegisterClassOnce(const std::string& name) {
  WNDCLASSEXA existing{};
  existing.cbSize = sizeof(existing);
  // Registering a class name twice fails, so an existing class is reused as it is, together with
  // the window procedure it was first registered with.
  if (::GetClassInfoExA(::GetModuleHandleA(nullptr), name.c_str(), &existing)) return;
  WNDCLASSEXA wc{};
  wc.cbSize = sizeof(wc);
  wc.lpfnWndProc = TestWindowProc;
  wc.hInstance = ::GetModuleHandleA(nullptr);
  wc.hCursor = ::LoadCursorA(nullptr, MAKEINTRESOURCEA(32512));  // the arrow
  wc.lpszClassName = name.c_str();
  ::RegisterClassExA(&wc);
}

}  // namespace

TestWindows::~TestWindows() {
  // Going newest first takes children down before their parents. The IsWindow check skips windows
  // that are already gone, such as children destroyed with their parent or windows a test
  // destroyed itself.
  for (auto it = states_.rbegin(); it != states_.rend(); ++it)
    if (::IsWindow(it->window)) ::DestroyWindow(it->window);
  // Runs the loop once, so the messages that destruction left queued are handled while the States
  // still exist.
  PumpFor(0);
}

HWND TestWindows::Create(const TestWindowSpec& spec) {
  RegisterClassOnce(spec.className);
  // A deque's emplace_back never moves existing elements, so the &state handed to earlier windows
  // stays valid.
  State& state = states_.emplace_back();
  state.spec = spec;
  const Rect& r = spec.rect;
  // Width and height come from the exclusive edges: {40,120,140,200} gives a 100 by 80 window.
  state.window = ::CreateWindowExA(0, spec.className.c_str(), spec.title.c_str(), spec.style,
                                   r.left, r.top, r.right - r.left, r.bottom - r.top, spec.parent,
                                   nullptr, ::GetModuleHandleA(nullptr), &state);
  // UpdateWindow sends WM_PAINT at once, so a visible window is already painted when Create
  // returns.
  if (state.window != nullptr) ::UpdateWindow(state.window);
  return state.window;
}

WindowLog& TestWindows::LogOf(HWND window) {
  for (State& state : states_)
    if (state.window == window) return state.log;
  return states_.front().log;  // the tests only ask about their own windows
}

// With ms equal to 0, the do loop drains the queue once and returns. Otherwise it drains, sleeps 2
// ms and repeats until ms have passed. The unsigned tick subtraction stays correct when the
// counter wraps.
void TestWindows::PumpFor(unsigned ms) {
  const DWORD start = ::GetTickCount();
  do {
    MSG msg{};
    while (::PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
      ::TranslateMessage(&msg);
      ::DispatchMessageA(&msg);
    }
    if (ms > 0) ::Sleep(2);
  } while (::GetTickCount() - start < ms);
}
