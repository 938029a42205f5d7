/*
 * Runs the program under test as a child process for the Win32 tests. Start copies the executable
 * and an ini text into a working folder and loads the copy as a resource-only module. It then
 * launches the copy with that folder as the current directory and polls for its main dialog. Usage
 * samples CPU time and working set, Bitmap and ExpectedSlot build reference images from the
 * module's bitmaps, and ClientPicture captures part of the live window. The destructor kills the
 * process if it still runs and releases its handles and the module.
 */
#include "tests/win32/app/corvane_session.h"

#include <psapi.h>

#include <cstdio>

#include "platform/win32/ports/win_resources.h"
#include "tests/win32/app/desktop.h"

namespace wintest {

CorvaneSession::CorvaneSession(const std::string& exe, const std::string& folder,
                               const std::string& ini)
    : exe_(exe), folder_(folder), ini_(ini) {}

CorvaneSession::~CorvaneSession() {
  // hProcess is set only by a successful CreateProcessA, so a session that never started closes no
  // handles.
  if (process_.hProcess) {
    // A child that is still running is killed so it does not outlive the session.
    if (Running()) TerminateProcess(process_.hProcess, 1);
    CloseHandle(process_.hProcess);
    CloseHandle(process_.hThread);
  }
  if (resources_) FreeLibrary(resources_);
}

bool CorvaneSession::Start() {
  // The result is ignored, so an existing folder is reused.
  CreateDirectoryA(folder_.c_str(), nullptr);
  const std::string target = folder_ + "Corvane.exe";
  // FALSE lets the copy overwrite an executable left by an earlier run.
  if (!CopyFileA(exe_.c_str(), target.c_str(), FALSE)) return false;
  // Binary mode writes the ini text byte for byte, line endings included; if the file cannot be
  // opened, the program starts without it.
  if (std::FILE* f = std::fopen((folder_ + "Norlith.ini").c_str(), "wb")) {
    std::fwrite(ini_.data(), 1, ini_.size(), f);
    std::fclose(f);
  }
  // Loaded as a data file and image resource, the copy's resources can be read without running its
  // code; the handle is kept for Bitmap and ExpectedSlot.
  resources_ = LoadLibraryExA(target.c_str(), nullptr,
                              LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  // The path is quoted to survive spaces and is passed as a mutable buffer, because CreateProcessA
  // may write to it.
  std::string command = "\"" + target + "\"";
  if (!CreateProcessA(target.c_str(), command.data(), nullptr, nullptr, FALSE, 0, nullptr,
                      folder_.c_str(), &startup, &process_))
    return false;
  // Polls for up to 15 s; the assignment inside the lambda stores the handle in window_ and serves
  // as the condition, so a null result keeps polling.
  return WaitFor(
      [&] { return (window_ = FindTopWindow("#32770", kMainTitle, process_.dwProcessId)); }, 15000);
}

bool CorvaneSession::Running() const {
  // A zero wait that times out means the process handle is not yet signalled, so the process is
  // still running.
  return process_.hProcess && WaitForSingleObject(process_.hProcess, 0) == WAIT_TIMEOUT;
}

bool CorvaneSession::WaitForExit(int timeoutMs) const {
  // True only if the process ends within the timeout.
  return WaitForSingleObject(process_.hProcess, static_cast<DWORD>(timeoutMs)) == WAIT_OBJECT_0;
}

ProcessUsage CorvaneSession::Usage() const {
  ProcessUsage usage;
  FILETIME created, exited, kernel, user;
  if (GetProcessTimes(process_.hProcess, &created, &exited, &kernel, &user)) {
    // FILETIME counts 100-ns units, so the 64-bit value divided by 1e7 gives seconds; kernel and
    // user time are added together.
    auto seconds = [](FILETIME t) {
      return static_cast<double>((static_cast<unsigned long long>(t.dwHighDateTime) << 32) |
                                 t.dwLowDateTime) /
             1e7;
    };
    usage.cpuSeconds = seconds(kernel) + seconds(user);
  }
  PROCESS_MEMORY_COUNTERS memory{};
  memory.cb = sizeof memory;
  // If the call fails, the working set stays as ProcessUsage initialises it.
  if (GetProcessMemoryInfo(process_.hProcess, &memory, sizeof memory))
    usage.workingSetMb = static_cast<double>(memory.WorkingSetSize) / (1024.0 * 1024.0);
  return usage;
}

Image CorvaneSession::Bitmap(int id) const {
  WinResources resources(reinterpret_cast<std::uintptr_t>(resources_));
  return resources.LoadBitmap(id);
}

Image CorvaneSession::ClientPicture(RECT client) const {
  // Converts the top-left corner of the client rectangle to screen coordinates and keeps the
  // rectangle's width and height.
  POINT topLeft = ClientToScreenPoint(window_, {client.left, client.top});
  return CaptureScreen({topLeft.x, topLeft.y, topLeft.x + client.right - client.left,
                        topLeft.y + client.bottom - client.top});
}

// Renders a slot as the program should draw it: the skin bitmap region at the slot's client
// position, shifted down by skinRow, with the text drawn in black at its top left. The result is
// read back as a 24-bit image.
Image CorvaneSession::ExpectedSlot(RECT client, int skinRow, const std::string& text) const {
  const int width = client.right - client.left, height = client.bottom - client.top;
  HDC screen = GetDC(nullptr);
  HDC dc = CreateCompatibleDC(screen);
  HBITMAP canvas = CreateCompatibleBitmap(screen, width, height);
  HGDIOBJ previousCanvas = SelectObject(dc, canvas);
  HBITMAP skin = static_cast<HBITMAP>(
      LoadImageA(resources_, MAKEINTRESOURCEA(156), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
  HDC skinDc = CreateCompatibleDC(screen);
  HGDIOBJ previousSkin = SelectObject(skinDc, skin);
  // The skin is copied from (client.left, client.top + skinRow), so skinRow is a vertical offset
  // within the skin bitmap.
  BitBlt(dc, 0, 0, width, height, skinDc, client.left, client.top + skinRow, SRCCOPY);
  SelectObject(skinDc, previousSkin);
  DeleteDC(skinDc);
  DeleteObject(skin);

  HFONT font =
      CreateFontA(-13, 0, 0, 0, 400, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                  CLIP_DEFAULT_PRECIS, PROOF_QUALITY, DEFAULT_PITCH | FF_DONTCARE, "Arial");
  HGDIOBJ previousFont = SelectObject(dc, font);
  // Transparent background mode keeps the skin visible between the glyphs.
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, RGB(0, 0, 0));
  RECT box{0, 0, width, height};
  DrawTextA(dc, text.c_str(), -1, &box, DT_SINGLELINE | DT_LEFT | DT_TOP);
  SelectObject(dc, previousFont);
  DeleteObject(font);

  Image picture(width, height);
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = width;
  // A positive height asks GetDIBits for bottom-up rows.
  info.bmiHeader.biHeight = height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 24;
  // GetDIBits needs the bitmap to be out of any device context, so the previous object is selected
  // back first.
  SelectObject(dc, previousCanvas);
  GetDIBits(dc, canvas, 0, static_cast<UINT>(height), picture.PixelRows(), &info, DIB_RGB_COLORS);
  DeleteObject(canvas);
  DeleteDC(dc);
  ReleaseDC(nullptr, screen);
  return picture;
}

}  // namespace wintest
