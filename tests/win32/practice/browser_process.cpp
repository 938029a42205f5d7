/*
 * Runs the practice browser program as a child process and gives tests ways to drive and observe
 * it. Start builds a command line that names a record file in the temporary folder, launches the
 * process, and polls the top-level windows until a visible window of the process with the expected
 * class appears, the process ends, or the wait times out. It then looks for the page child window.
 * Record parses the record file the program writes, and WaitForExit reads its exit code. The
 * destructor closes a running process politely before terminating it. The free functions poll
 * conditions, capture screen pixels, send a real click or Ctrl+0, and write images as BMP files.
 */
#include "browser_process.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace {

// When set, the environment variable overrides the program path built into the tests.
std::string BrowserExe() {
  const char* path = std::getenv("CORVANE_PRACTICE_BROWSER");
  return path != nullptr ? path : PRACTICE_BROWSER_EXE;
}

struct FindData {
  DWORD processId;
  HWND found;
};

// Callback for EnumWindows. Returning FALSE stops the enumeration at the first visible window of
// the process whose class name matches.
BOOL CALLBACK FindProcessWindow(HWND window, LPARAM lParam) {
  auto* data = reinterpret_cast<FindData*>(lParam);
  DWORD pid = 0;
  GetWindowThreadProcessId(window, &pid);
  char className[100] = {};
  GetClassNameA(window, className, sizeof(className));
  if (pid == data->processId && std::string(className) == "Chrome_WidgetWin_1" &&
      IsWindowVisible(window)) {
    data->found = window;
    return FALSE;
  }
  return TRUE;
}

}  // namespace

BrowserProcess::~BrowserProcess() {
  if (process.hProcess == nullptr) return;
  // Only a process that is still running is closed: WM_CLOSE first, then up to 5 s for it to exit,
  // then termination with code 1.
  if (WaitForSingleObject(process.hProcess, 0) == WAIT_TIMEOUT) {
    if (window != nullptr) PostMessageA(window, WM_CLOSE, 0, 0);
    if (WaitForSingleObject(process.hProcess, 5000) == WAIT_TIMEOUT) {
      TerminateProcess(process.hProcess, 1);
    }
  }
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
}

bool BrowserProcess::Start(const std::string& options) {
  char temp[MAX_PATH] = {};
  GetTempPathA(MAX_PATH, temp);
  // The tick count in the name gives starts at different times different record files.
  recordPath = std::string(temp) + "practice_record_" + std::to_string(GetTickCount()) + ".txt";
  std::string command = "\"" + BrowserExe() + "\" --record \"" + recordPath + "\" " + options;
  STARTUPINFOA startup{};
  startup.cb = sizeof(startup);
  if (!CreateProcessA(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                      &startup, &process)) {
    return false;
  }
  FindData data{process.dwProcessId, nullptr};
  bool ended = false;
  // The wait also stops when the process ends, so a program that rejects its options fails Start
  // quickly instead of after the full timeout.
  WaitFor([&] {
    EnumWindows(FindProcessWindow, reinterpret_cast<LPARAM>(&data));
    ended = WaitForSingleObject(process.hProcess, 0) == WAIT_OBJECT_0;
    return data.found != nullptr || ended;
  });
  if (data.found == nullptr) return false;
  window = data.found;
  // Start succeeds only when the found window also has a child of the page class.
  pageArea = FindWindowExA(window, nullptr, "Chrome_RenderWidgetHostHWND", nullptr);
  return pageArea != nullptr;
}

// A null kind keeps every entry; otherwise only entries whose kind matches are kept.
std::vector<practice::RecordEntry> BrowserProcess::Record(const char* kind) const {
  std::ifstream in(recordPath, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  std::vector<practice::RecordEntry> entries;
  for (practice::RecordEntry& e : practice::ParseRecord(text.str()).entries) {
    if (kind == nullptr || e.kind == kind) entries.push_back(std::move(e));
  }
  return entries;
}

int BrowserProcess::WaitForExit() {
  // After 10 s without an exit the answer is -1; otherwise GetExitCodeProcess supplies the
  // process's own code.
  if (WaitForSingleObject(process.hProcess, 10000) != WAIT_OBJECT_0) return -1;
  DWORD code = 0;
  GetExitCodeProcess(process.hProcess, &code);
  return static_cast<int>(code);
}

bool WaitFor(const std::function<bool()>& condition, int timeoutMs) {
  const DWORD start = GetTickCount();
  for (;;) {
    if (condition()) return true;
    // The condition is tried before the clock, so it gets one last check after the final 50 ms
    // sleep.
    if (static_cast<int>(GetTickCount() - start) > timeoutMs) return false;
    Sleep(50);
  }
}

Image CaptureScreen(RECT r) {
  const int w = r.right - r.left;
  const int h = r.bottom - r.top;
  Image image(w, h);
  // For an empty image the screen is never read.
  if (image.IsEmpty()) return image;
  HDC screen = GetDC(nullptr);
  HDC memory = CreateCompatibleDC(screen);
  HBITMAP bitmap = CreateCompatibleBitmap(screen, w, h);
  HGDIOBJ old = SelectObject(memory, bitmap);
  BitBlt(memory, 0, 0, w, h, screen, r.left, r.top, SRCCOPY);
  // The bitmap is deselected before GetDIBits, which requires that it not be selected into a
  // device context.
  SelectObject(memory, old);
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(info.bmiHeader);
  info.bmiHeader.biWidth = w;
  // A positive height asks for bottom-up rows, the same order a BMP file stores, which
  // SaveArtifact relies on.
  info.bmiHeader.biHeight = h;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 24;
  info.bmiHeader.biCompression = BI_RGB;
  GetDIBits(memory, bitmap, 0, static_cast<UINT>(h), image.PixelRows(), &info, DIB_RGB_COLORS);
  DeleteObject(bitmap);
  DeleteDC(memory);
  ReleaseDC(nullptr, screen);
  return image;
}

void ClickAt(POINT p) {
  // Absolute coordinates map as dx * width / 65536: round up so that the pixel is exact.
  const int width = GetSystemMetrics(SM_CXSCREEN);
  const int height = GetSystemMetrics(SM_CYSCREEN);
  INPUT inputs[3] = {};
  for (INPUT& input : inputs) {
    input.type = INPUT_MOUSE;
    // Rounding up makes the system's floor division land on the same pixel. On a 1366-wide screen,
    // x 1 gives ceil(65536/1366) = 48, and 48*1366/65536 is about 1.0005, so it maps back to 1.
    input.mi.dx = static_cast<LONG>((static_cast<long long>(p.x) * 65536 + width - 1) / width);
    input.mi.dy = static_cast<LONG>((static_cast<long long>(p.y) * 65536 + height - 1) / height);
  }
  // Move first, then press and release at the same place. Each event is sent alone with a 30 ms
  // pause, so the target handles them one at a time.
  inputs[0].mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
  inputs[1].mi.dwFlags = MOUSEEVENTF_LEFTDOWN | MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
  inputs[2].mi.dwFlags = MOUSEEVENTF_LEFTUP | MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
  for (INPUT& input : inputs) {
    SendInput(1, &input, sizeof(INPUT));
    Sleep(30);
  }
}

void PressCtrl0() {
  // Control down, 0 down, then 0 up and Control up: only the last two events carry
  // KEYEVENTF_KEYUP.
  const WORD keys[4] = {VK_CONTROL, '0', '0', VK_CONTROL};
  for (int i = 0; i < 4; ++i) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = keys[i];
    input.ki.dwFlags = i >= 2 ? KEYEVENTF_KEYUP : 0;
    SendInput(1, &input, sizeof(INPUT));
    Sleep(20);
  }
}

void SaveArtifact(const Image& image, const std::string& name) {
  const char* folder = std::getenv("CORVANE_ARTIFACTS");
  if (folder == nullptr || image.IsEmpty()) return;
  // The runner hands over a Unix path: wine sees the Unix root as drive Z:.
  const std::string path =
      (folder[0] == '/' ? "Z:" : "") + std::string(folder) + "/" + name + ".bmp";
  BITMAPINFOHEADER info{};
  info.biSize = sizeof(info);
  info.biWidth = image.Width();
  info.biHeight = image.Height();
  info.biPlanes = 1;
  info.biBitCount = 24;
  info.biCompression = BI_RGB;
  // The data size uses the image's row stride, so each row's padding is written as stored. The
  // offset puts the pixels right after the two headers.
  const DWORD bits = static_cast<DWORD>(image.RowStride() * image.Height());
  BITMAPFILEHEADER file{};
  file.bfType = 0x4D42;
  file.bfOffBits = sizeof(file) + sizeof(info);
  file.bfSize = file.bfOffBits + bits;
  // A missing folder variable, an empty image or a file that cannot be opened all return without
  // writing anything.
  std::FILE* out = std::fopen(path.c_str(), "wb");
  if (out == nullptr) return;
  std::fwrite(&file, sizeof(file), 1, out);
  std::fwrite(&info, sizeof(info), 1, out);
  std::fwrite(image.PixelRows(), 1, bits, out);
  std::fclose(out);
}
