// Prints the median, fastest and slowest time of a desktop capture of an 871 x 691 area (the
// snapshot of an 870 x 690 window), once into a reused picture and once into a fresh one.

#include <algorithm>
#include <cstdio>
#include <vector>

#include "platform/win32/ports/win_screen_capture.h"
#include "platform/win32/windows_api.h"

namespace {

// An 870 x 690 window; main's exit code expects its capture to come out 871 x 691, one pixel wider
// and taller.
constexpr Rect kWindow = {40, 120, 910, 810};
constexpr int kRuns = 60;

// Thirty-two 22-pixel bands (704 px, more than the 690 of the window), each its own colour, so the
// captured area is not one flat fill.
LRESULT CALLBACK PaintStripes(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message != WM_PAINT) return ::DefWindowProcA(window, message, wParam, lParam);
  PAINTSTRUCT ps{};
  HDC dc = ::BeginPaint(window, &ps);
  for (int i = 0; i < 32; ++i) {
    const RECT band{0, i * 22, 870, i * 22 + 22};
    // One brush per band, deleted right after its fill.
    HBRUSH brush = ::CreateSolidBrush(RGB(i * 8, 255 - i * 8, (i * 37) & 0xFF));
    ::FillRect(dc, &band, brush);
    ::DeleteObject(brush);
  }
  ::EndPaint(window, &ps);
  return 0;
}

double Milliseconds(LARGE_INTEGER from, LARGE_INTEGER to, LARGE_INTEGER frequency) {
  return 1000.0 * static_cast<double>(to.QuadPart - from.QuadPart) /
         static_cast<double>(frequency.QuadPart);
}

template <typename Capture>
void Measure(const char* name, Capture capture) {
  LARGE_INTEGER frequency, start, end;
  ::QueryPerformanceFrequency(&frequency);
  std::vector<double> times;
  // Each run is timed alone with the performance counter and kept in milliseconds.
  for (int i = 0; i < kRuns; ++i) {
    ::QueryPerformanceCounter(&start);
    capture();
    ::QueryPerformanceCounter(&end);
    times.push_back(Milliseconds(start, end, frequency));
  }
  std::sort(times.begin(), times.end());
  // After the sort, index size / 2 is the median (element 30 of 60, the upper of the middle two),
  // front the fastest and back the slowest.
  std::printf("%-34s median %7.2f ms  fastest %7.2f ms  slowest %7.2f ms  (%d runs)\n", name,
              times[times.size() / 2], times.front(), times.back(), kRuns);
}

}  // namespace

int main() {
  WNDCLASSA wc{};
  wc.lpfnWndProc = PaintStripes;
  wc.hInstance = ::GetModuleHandleA(nullptr);
  wc.lpszClassName = "CorvaneCaptureBench";
  ::RegisterClassA(&wc);
  HWND window =
      ::CreateWindowExA(0, wc.lpszClassName, "capture bench", WS_POPUP | WS_VISIBLE, kWindow.left,
                        kWindow.top, kWindow.right - kWindow.left, kWindow.bottom - kWindow.top,
                        nullptr, nullptr, wc.hInstance, nullptr);
  ::UpdateWindow(window);
  // About 300 ms of pumping, so the window is painted on screen before any capture.
  for (int i = 0; i < 30; ++i) {  // let the screen show the window
    MSG msg;
    while (::PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) ::DispatchMessageA(&msg);
    ::Sleep(10);
  }

  WinScreenCapture capture;
  Image reused;
  // The same Image is filled on every run, so only the first run can pay for its storage.
  Measure("capture 871 x 691, reused picture", [&] { capture.CaptureInto(kWindow, reused); });
  Measure("capture 871 x 691, fresh picture", [&] {
    const Image fresh = capture.CaptureScreen(kWindow);
    static_cast<void>(fresh);
  });
  // A new WinScreenCapture each run, so its own setup is timed as well as the capture.
  Measure("capture 871 x 691, all fresh", [&] {
    WinScreenCapture once;
    const Image fresh = once.CaptureScreen(kWindow);
    static_cast<void>(fresh);
  });
  ::DestroyWindow(window);
  // Exit code 0 only if the reused picture has the expected size.
  return reused.Width() == 871 && reused.Height() == 691 ? 0 : 1;
}
