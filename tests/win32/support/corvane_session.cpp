/*
 * Runs a private copy of Corvane.exe for a test. Start copies the program into the session folder,
 * writes or removes its settings file, loads the copy as a resource module, launches it with that
 * folder as its working directory, and waits for its main dialog. Close tries the caption close
 * box, then WM_CLOSE, each for half the timeout. End and the destructor terminate the process
 * through EndProcess. Bitmap and ExpectedSlot read from the module handle, which only Start sets,
 * while ClientPicture captures the live window from the screen.
 */
#include "tests/win32/support/corvane_session.h"

#include <algorithm>
#include <cstdio>

#include "platform/win32/ports/win_resources.h"
#include "res/resource_ids.h"
#include "tests/win32/support/desktop.h"

namespace wintest {

CorvaneSession::CorvaneSession(const std::string& exe, const std::string& folder,
                               const std::string& ini)
    : exe_(exe), folder_(folder.back() == '\\' ? folder : folder + '\\'), ini_(ini) {}

CorvaneSession::~CorvaneSession() {
  End();
  // The resource module is released only after End has stopped the process.
  if (resources_) FreeLibrary(resources_);
}

void CorvaneSession::End() {
  EndProcess(process_);
}

bool CorvaneSession::Start(std::string* error) {
  auto fail = [&](const std::string& message) {
    if (error) *error = message;
    return false;
  };
  // The result is ignored so that an existing folder is accepted; a real failure shows up at
  // CopyFileA.
  CreateDirectoryA(folder_.c_str(), nullptr);
  const std::string target = folder_ + "Corvane.exe";
  // FALSE lets the copy overwrite the one left by an earlier run.
  if (!CopyFileA(exe_.c_str(), target.c_str(), FALSE)) {
    return fail("cannot copy " + exe_ + " to " + target);
  }
  const std::string settings = folder_ + "Norlith.ini";
  // Deleting first means an empty ini_ leaves no settings file, even if a previous run wrote one.
  DeleteFileA(settings.c_str());
  if (!ini_.empty()) {
    std::FILE* f = std::fopen(settings.c_str(), "wb");
    if (!f) return fail("cannot write " + settings);
    std::fwrite(ini_.data(), 1, ini_.size(), f);
    std::fclose(f);
  }
  // The module is loaded once per session, so a second Start reuses it.
  if (!resources_) {
    resources_ = LoadLibraryExA(target.c_str(), nullptr,
                                LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
  }
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  // The quoted path becomes the first argument. CreateProcessA may write into this buffer, which
  // is why it gets command.data() and not a string literal.
  std::string command = "\"" + target + "\"";
  if (!CreateProcessA(target.c_str(), command.data(), nullptr, nullptr, FALSE, 0, nullptr,
                      folder_.c_str(), &startup, &process_)) {
    return fail("cannot start " + target + " (error " + std::to_string(GetLastError()) + ")");
  }
  const bool shown = WaitFor(
      [&] {
        window_ = FindTopWindow("#32770", kMainTitle, process_.dwProcessId);
        // Requiring the AutoPlay control means the dialog has created its controls, not just its
        // frame.
        return window_ != nullptr && GetDlgItem(window_, IDC_AUTOPLAY) != nullptr;
      },
      20000);
  // Either shown is true, or fail records the message and returns false.
  return shown || fail("Corvane showed no main window");
}

bool CorvaneSession::Running() const {
  return ProcessRunning(process_);
}

bool CorvaneSession::WaitForExit(int timeoutMs) const {
  return process_.hProcess &&
         WaitForSingleObject(process_.hProcess, static_cast<DWORD>(timeoutMs)) == WAIT_OBJECT_0;
}

bool CorvaneSession::Close(int timeoutMs) {
  if (!Running()) return true;
  if (IsWindow(window_)) {
    POINT closeBox{};
    if (FindCaptionButton(window_, HTCLOSE, closeBox)) Click(closeBox);
    // The close box gets half of the budget. Without a window, only the final wait runs, also with
    // half.
    if (WaitForExit(timeoutMs / 2)) return true;
    PostMessageA(window_, WM_CLOSE, 0, 0);
  }
  return WaitForExit(timeoutMs / 2);
}

Image CorvaneSession::Bitmap(int id) const {
  WinResources resources(reinterpret_cast<std::uintptr_t>(resources_));
  return resources.LoadBitmap(id);
}

Image CorvaneSession::ClientPicture(RECT client) const {
  // client is in client coordinates. Only its top-left corner is mapped to the screen, and the
  // size is kept.
  POINT topLeft = ClientToScreenPoint(window_, {client.left, client.top});
  return CaptureScreen({topLeft.x, topLeft.y, topLeft.x + client.right - client.left,
                        topLeft.y + client.bottom - client.top});
}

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
  // Below the skin its last row repeats.
  BITMAP size{};
  GetObjectA(skin, sizeof size, &size);
  // Each canvas row y copies the skin row client.top + skinRow + y, clamped to the last skin row.
  // Example: a 100-row skin, client.top 90 and skinRow 5 give rows 95 to 99, then row 99 for every
  // y from 4 on.
  for (int y = 0; y < height; ++y) {
    const int source =
        std::min(static_cast<int>(client.top) + skinRow + y, static_cast<int>(size.bmHeight) - 1);
    BitBlt(dc, 0, y, width, 1, skinDc, client.left, source, SRCCOPY);
  }
  SelectObject(skinDc, previousSkin);
  DeleteDC(skinDc);
  DeleteObject(skin);

  // A height of -13 asks for a character height of 13 pixels rather than a cell height. 400 is
  // normal weight.
  HFONT font =
      CreateFontA(-13, 0, 0, 0, 400, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                  CLIP_DEFAULT_PRECIS, PROOF_QUALITY, DEFAULT_PITCH | FF_DONTCARE, "Arial");
  HGDIOBJ previousFont = SelectObject(dc, font);
  // A transparent background leaves the skin visible around the glyphs.
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, RGB(0, 0, 0));
  RECT box{0, 0, width, height};
  DrawTextA(dc, text.c_str(), -1, &box, DT_SINGLELINE | DT_LEFT | DT_TOP);
  SelectObject(dc, previousFont);
  DeleteObject(font);

  // The canvas is deselected first because BitmapPixels expects a bitmap that is not selected into
  // any device context.
  SelectObject(dc, previousCanvas);
  const Image picture = BitmapPixels(dc, canvas, width, height);
  DeleteObject(canvas);
  DeleteDC(dc);
  ReleaseDC(nullptr, screen);
  return picture;
}

}  // namespace wintest
