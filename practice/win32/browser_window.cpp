/*
 * Runs the practice site in a Win32 window that draws its own frame, with a child page area that
 * shows the rendered page. Both window procedures find the shared BrowserHost through
 * GWLP_USERDATA, which is stored at WM_NCCREATE from the creation parameter. A 25 ms timer calls
 * OnClock to advance the recorder and follow the pointer, and page-area clicks reach
 * recorder.Click. Whatever may change the page goes through MarkPageChanged, so PaintPage renders
 * again only when the page is stale. RegisterBrowserClasses must succeed before OpenBrowserWindow,
 * which starts the recorder, sizes the page area and starts the timer.
 */
#include "practice/win32/browser_window.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>

#include "platform/win32/image_bitmap_info.h"
#include "practice/browser_frame.h"
#include "practice/page_renderer.h"
#include "practice/sim_browser_host.h"

namespace practice {

namespace {

constexpr UINT_PTR kClockTimer = 1;
constexpr UINT kClockMs = 25;
constexpr int kResizeBorder = 6;  // the frame's edges that resize the window
constexpr int kTabStripBottom = 38;
constexpr char kTitleSuffix[] = " - Practice Browser";

// Null until WM_NCCREATE has stored the host, so earlier messages fall through to DefWindowProcA.
BrowserHost* HostOf(HWND window) {
  return reinterpret_cast<BrowserHost*>(GetWindowLongPtrA(window, GWLP_USERDATA));
}

// The tab shows the page's title, without the browser's name.
std::string TabText(const std::string& title) {
  const std::string suffix = kTitleSuffix;
  // Removes kTitleSuffix only when the title ends with it; a shorter title or one with another
  // ending is returned whole.
  if (title.size() >= suffix.size() &&
      title.compare(title.size() - suffix.size(), suffix.size(), suffix) == 0) {
    return title.substr(0, title.size() - suffix.size());
  }
  return title;
}

void PaintImage(HDC dc, const Image& image) {
  if (image.IsEmpty()) return;
  BITMAPINFO info = ImageBitmapInfo(image.Width(), image.Height());
  // Copies the whole image to the top-left of the device context in one call for all rows; an
  // empty image draws nothing.
  SetDIBitsToDevice(dc, 0, 0, static_cast<DWORD>(image.Width()), static_cast<DWORD>(image.Height()),
                    0, 0, 0, static_cast<UINT>(image.Height()), image.PixelRows(), &info,
                    DIB_RGB_COLORS);
}

void MarkPageChanged(BrowserHost& host) {
  host.pageStale = true;
  if (host.pageArea != nullptr) InvalidateRect(host.pageArea, nullptr, FALSE);
}

// Closes the window once the games asked for are over; posted so that no handler runs on a
// destroyed window.
void CheckGamesDone(BrowserHost& host) {
  // A limit of zero or less never closes the window; closing is set first so that the close is
  // posted only once.
  if (host.closing || host.options.quitAfterGames <= 0) return;
  if (host.site.gamesFinished() < host.options.quitAfterGames) return;
  host.closing = true;
  PostMessageA(host.window, WM_CLOSE, 0, 0);
}

// Where the pointer rests on the page, if it does: the page area is the window under it.
std::optional<Point> PointerOnPage(const BrowserHost& host) {
  POINT cursor{};
  // The pointer counts only when the page area itself is topmost under it, so a window covering
  // the page hides the pointer from the site.
  if (host.pageArea == nullptr || !GetCursorPos(&cursor) ||
      WindowFromPoint(cursor) != host.pageArea)
    return std::nullopt;
  ScreenToClient(host.pageArea, &cursor);
  const int zoom = host.site.zoomPercent();
  // Client pixels are scaled back to page pixels: at 150 percent zoom, client x 300 gives page x
  // 200.
  return Point{static_cast<int>(cursor.x * 100 / zoom), static_cast<int>(cursor.y * 100 / zoom)};
}

void OnClock(BrowserHost& host) {
  const DWORD now = GetTickCount();
  // Unsigned subtraction keeps elapsed right when the tick count wraps past its maximum.
  const DWORD elapsed = now - host.lastTick;
  host.lastTick = now;
  if (host.recorder.Advance(elapsed)) MarkPageChanged(host);
  if (host.site.SetPointer(PointerOnPage(host))) MarkPageChanged(host);
  CheckGamesDone(host);
}

void OnKey(BrowserHost& host, WPARAM key) {
  // GetKeyState is negative while Control is held; the page is redrawn only when the recorder
  // reports a zoom change.
  if (key == '0' && GetKeyState(VK_CONTROL) < 0 && host.recorder.ResetZoom()) {
    MarkPageChanged(host);
  }
}

void OnButtonDown(BrowserHost& host, HWND area, LPARAM lParam) {
  host.pressed = true;
  host.pressPoint = POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
  // The press's message time, not the release's, is the click's time for double-click tests.
  host.pressTick = static_cast<DWORD>(GetMessageTime());
  // Capture makes the release reach this area even when it happens outside it.
  SetCapture(area);
}

void OnButtonUp(BrowserHost& host, HWND area, LPARAM lParam) {
  if (!host.pressed) return;
  host.pressed = false;
  ReleaseCapture();
  // Bring the site to this moment before it sees the click.
  OnClock(host);
  // The allowed distance is half the system's double-click rectangle in each direction.
  const int slackX = GetSystemMetrics(SM_CXDOUBLECLK) / 2;
  const int slackY = GetSystemMetrics(SM_CYDOUBLECLK) / 2;
  const bool doubleClick = host.lastClickValid &&
                           host.pressTick - host.lastClickTick <= GetDoubleClickTime() &&
                           std::abs(host.pressPoint.x - host.lastClickPoint.x) <= slackX &&
                           std::abs(host.pressPoint.y - host.lastClickPoint.y) <= slackY;
  // The second click of a double click does not start another one.
  host.lastClickValid = !doubleClick;
  // The click history is updated before the outside-release check, so a release off the page still
  // counts as a first click for the next press.
  host.lastClickPoint = host.pressPoint;
  host.lastClickTick = host.pressTick;
  const POINT release{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
  RECT client{};
  GetClientRect(area, &client);
  if (release.x < 0 || release.y < 0 || release.x >= client.right || release.y >= client.bottom) {
    return;  // released outside the page
  }
  const int zoom = host.site.zoomPercent();
  const Point pagePoint{static_cast<int>(release.x * 100 / zoom),
                        static_cast<int>(release.y * 100 / zoom)};
  // The recorder decides whether the click acted; only then is the page marked for redraw.
  if (host.recorder.Click(pagePoint, doubleClick).acted) MarkPageChanged(host);
  CheckGamesDone(host);
}

void PaintPage(BrowserHost& host, HWND area) {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(area, &ps);
  // Rendering and zooming happen only for a stale page; otherwise the pictures kept from the last
  // paint are shown again.
  if (host.pageStale) {
    host.site.Render(host.page);
    if (host.site.zoomPercent() != 100) host.zoomed = ZoomPage(host.page, host.site.zoomPercent());
    host.pageStale = false;
  }
  const Image& shown = host.site.zoomPercent() != 100 ? host.zoomed : host.page;
  PaintImage(dc, shown);
  // Beyond the page the area is white.
  RECT client{};
  GetClientRect(area, &client);
  HBRUSH white = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
  // The right strip covers the full height and the lower strip only the page's width, so the two
  // never overlap.
  const RECT right{shown.Width(), 0, client.right, client.bottom};
  const RECT below{0, shown.Height(), shown.Width(), client.bottom};
  if (right.left < right.right) FillRect(dc, &right, white);
  if (below.top < below.bottom) FillRect(dc, &below, white);
  EndPaint(area, &ps);
}

void PaintFrame(BrowserHost& host, HWND window) {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(window, &ps);
  RECT client{};
  GetClientRect(window, &client);
  // The frame picture is rebuilt only when the client size changes, and it is drawn with an empty
  // page because the child area paints the page itself.
  if (host.frame.Width() != client.right || host.frame.Height() != client.bottom) {
    host.frame = Image(std::max(0, static_cast<int>(client.right)),
                       std::max(0, static_cast<int>(client.bottom)));
    if (!host.frame.IsEmpty()) DrawBrowserWindow(host.frame, Image(), TabText(host.options.title));
  }
  PaintImage(dc, host.frame);
  EndPaint(window, &ps);
}

// The page area follows the window's client area, inside the frame.
void OnSize(BrowserHost& host, WPARAM kind, int width, int height) {
  // Minimising reports a zero size; skipping it keeps the page area and recorder at their last
  // size.
  if (kind == SIZE_MINIMIZED || host.pageArea == nullptr) return;
  const int areaWidth = std::max(0, width - kFrameLeft - kFrameRight);
  const int areaHeight = std::max(0, height - kFrameTop - kFrameBottom);
  MoveWindow(host.pageArea, kFrameLeft, kFrameTop, areaWidth, areaHeight, TRUE);
  InvalidateRect(host.window, nullptr, FALSE);
  // The frame is repainted on every resize, but the recorder hears only of a real change in the
  // page area's size.
  if (areaWidth == host.pageAreaWidth && areaHeight == host.pageAreaHeight) return;
  host.pageAreaWidth = areaWidth;
  host.pageAreaHeight = areaHeight;
  host.recorder.Resize(areaWidth, areaHeight);
}

LRESULT HitTest(HWND window, LPARAM lParam) {
  RECT r{};
  GetWindowRect(window, &r);
  const int x = GET_X_LPARAM(lParam) - r.left;
  const int y = GET_Y_LPARAM(lParam) - r.top;
  const int w = r.right - r.left;
  const int h = r.bottom - r.top;
  const bool left = x < kResizeBorder;
  const bool right = x >= w - kResizeBorder;
  const bool top = y < kResizeBorder;
  const bool bottom = y >= h - kResizeBorder;
  // Corners are tested first so a point near two edges resizes diagonally: x 2, y 3 in a large
  // window gives HTTOPLEFT.
  if (top && left) return HTTOPLEFT;
  if (top && right) return HTTOPRIGHT;
  if (bottom && left) return HTBOTTOMLEFT;
  if (bottom && right) return HTBOTTOMRIGHT;
  if (left) return HTLEFT;
  if (right) return HTRIGHT;
  if (top) return HTTOP;
  if (bottom) return HTBOTTOM;
  if (y <= kTabStripBottom) return HTCAPTION;  // the tab strip drags the window
  return HTCLIENT;
}

LRESULT CALLBACK BrowserProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    const auto* create = reinterpret_cast<const CREATESTRUCTA*>(lParam);
    SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
  }
  BrowserHost* host = HostOf(window);
  if (host == nullptr) return DefWindowProcA(window, message, wParam, lParam);
  switch (message) {
    case WM_NCCALCSIZE:
      // The frame is ours: the client area is the whole window (the rectangle stays as given).
      return 0;
    case WM_NCHITTEST:
      return HitTest(window, lParam);
    case WM_ERASEBKGND:
      // Returning 1 marks the background as erased; PaintFrame covers the whole client area
      // itself.
      return 1;
    case WM_PAINT:
      PaintFrame(*host, window);
      return 0;
    case WM_SIZE:
      OnSize(*host, wParam, LOWORD(lParam), HIWORD(lParam));
      return 0;
    case WM_TIMER:
      if (wParam == kClockTimer) OnClock(*host);
      return 0;
    case WM_KEYDOWN:
      OnKey(*host, wParam);
      return 0;
    case WM_DESTROY:
      KillTimer(window, kClockTimer);
      host->recorder.Quit();
      // The handles are cleared so that later MarkPageChanged and OnSize calls skip the destroyed
      // windows; PostQuitMessage ends WinMain's message loop.
      host->window = nullptr;
      host->pageArea = nullptr;
      PostQuitMessage(0);
      return 0;
    default:
      break;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

LRESULT CALLBACK PageAreaProc(HWND area, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    const auto* create = reinterpret_cast<const CREATESTRUCTA*>(lParam);
    SetWindowLongPtrA(area, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
  }
  BrowserHost* host = HostOf(area);
  if (host == nullptr) return DefWindowProcA(area, message, wParam, lParam);
  switch (message) {
    case WM_ERASEBKGND:
      return 1;
    case WM_PAINT:
      PaintPage(*host, area);
      return 0;
    case WM_LBUTTONDOWN:
      OnButtonDown(*host, area, lParam);
      return 0;
    case WM_LBUTTONUP:
      OnButtonUp(*host, area, lParam);
      return 0;
    case WM_CAPTURECHANGED:
      // lParam is the window gaining capture; if another window took it, the press is dropped so
      // that a later release is not a click.
      if (reinterpret_cast<HWND>(lParam) != area) host->pressed = false;
      return 0;
    case WM_KEYDOWN:
      OnKey(*host, wParam);
      return 0;
    default:
      break;
  }
  return DefWindowProcA(area, message, wParam, lParam);
}

}  // namespace

// Members are initialised in declaration order, so lastTick copies startTick and the recorder gets
// the already constructed site.
BrowserHost::BrowserHost(const HostOptions& hostOptions, std::FILE* recordFile)
    : options(hostOptions),
      record(recordFile),
      startTick(GetTickCount()),
      lastTick(startTick),
      site(hostOptions.site),
      recorder(
          site,
          [this](const std::string& line) {
            // Each line is flushed at once, so the record holds every line written so far.
            if (record == nullptr) return;
            std::fputs(line.c_str(), record);
            std::fflush(record);
          },
          [this] { return static_cast<std::uint32_t>(GetTickCount() - startTick); }) {}

bool RegisterBrowserClasses(HINSTANCE instance) {
  WNDCLASSEXA browser{};
  browser.cbSize = sizeof(browser);
  browser.lpfnWndProc = BrowserProc;
  browser.hInstance = instance;
  browser.hCursor = LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW));
  browser.hIcon = LoadIconA(nullptr, reinterpret_cast<LPCSTR>(IDI_APPLICATION));
  browser.lpszClassName = kBrowserClass;
  WNDCLASSEXA area = browser;
  area.lpfnWndProc = PageAreaProc;
  area.hIcon = nullptr;
  area.lpszClassName = kPageAreaClass;
  return RegisterClassExA(&browser) != 0 && RegisterClassExA(&area) != 0;
}

bool OpenBrowserWindow(BrowserHost& host, HINSTANCE instance) {
  const HostOptions& o = host.options;
  const DWORD style =
      WS_POPUP | WS_THICKFRAME | WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_CLIPCHILDREN;
  // &host is the creation parameter that each procedure stores at WM_NCCREATE; WindowWidthFor and
  // WindowHeightFor size the window from the page size.
  host.window = CreateWindowExA(WS_EX_APPWINDOW, kBrowserClass, o.title.c_str(), style, o.topLeft.x,
                                o.topLeft.y, WindowWidthFor(o.pageWidth),
                                WindowHeightFor(o.pageHeight), nullptr, nullptr, instance, &host);
  if (host.window == nullptr) return false;
  host.pageArea =
      CreateWindowExA(0, kPageAreaClass, "", WS_CHILD | WS_VISIBLE, kFrameLeft, kFrameTop,
                      o.pageWidth, o.pageHeight, host.window, nullptr, instance, &host);
  // Without a page area the top-level window is destroyed and opening fails.
  if (host.pageArea == nullptr) {
    DestroyWindow(host.window);
    return false;
  }
  host.pageAreaWidth = o.pageWidth;
  host.pageAreaHeight = o.pageHeight;
  // The recorder starts with the requested page size; the OnSize call below tells it of any
  // difference.
  host.recorder.Start(o.site.seed, o.pageWidth, o.pageHeight, o.site.lobbyAfterResults);
  // The size the system gave may differ from the one asked for (screen limits).
  RECT client{};
  GetClientRect(host.window, &client);
  OnSize(host, SIZE_RESTORED, client.right, client.bottom);
  SetTimer(host.window, kClockTimer, kClockMs, nullptr);
  ShowWindow(host.window, SW_SHOWNORMAL);
  UpdateWindow(host.window);
  SetForegroundWindow(host.window);
  return true;
}

}  // namespace practice
