/*
 * Shows a small modal window where the user describes a problem and saves it as a text report,
 * with a picture of the game window. BugReport registers the window class once and keeps the
 * window's state on its own stack, passing it in through the creation parameter. It then disables
 * the owner and runs its own message loop. The window procedure builds the controls on creation,
 * saves on Save Report, and closes on Cancel or the close box. WM_NCDESTROY marks the state done,
 * and that ends the loop.
 */
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <string>

#include "app/win32/support/support_library.h"
#include "app/win32/support/web_pages.h"
#include "app/win32/support/window_picture.h"
#include "platform/bmp_file.h"

namespace support {
namespace {

constexpr const char* kClassName = "libBRDlg";
constexpr const char* kTitle = "Send Bug Report";
constexpr int kDescriptionId = 100;
constexpr int kClientWidth = 420;
constexpr int kClientHeight = 290;

// What the window needs while it runs; lives on BugReport's stack.
struct BugReportState {
  std::string tag;
  HWND gameWindow = nullptr;
  HWND owner = nullptr;  // disabled while the window is open
  HWND description = nullptr;
  bool done = false;
};

std::string WindowText(HWND window) {
  int length = GetWindowTextLengthA(window);
  std::string text(static_cast<std::size_t>(length) + 1, '\0');
  // The buffer leaves room for the terminating zero and is then cut to the length actually copied.
  text.resize(static_cast<std::size_t>(GetWindowTextA(window, text.data(), length + 1)));
  return text;
}

// Writes "<stamp>.txt" and, when the game window can be seen, "<stamp>.bmp" into the reports
// folder; answers the folder, or "" when the text could not be written.
std::string SaveReport(const BugReportState& state) {
  const std::string folder = ExecutableFolder() + "Bug reports\\";
  CreateDirectoryA(folder.c_str(), nullptr);  // already there is fine

  char stamp[32] = {};
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_s(&local, &now);
  // The same stamp names both files, so the text and the picture of one report share a base name.
  std::strftime(stamp, sizeof stamp, "report-%Y%m%d-%H%M%S", &local);
  const std::string base = folder + stamp;

  std::string text = "Corvane 9.6 bug report\r\nTag: " + state.tag + "\r\n";
  Image picture = CaptureWindowPicture(state.gameWindow);
  if (state.gameWindow && IsWindow(state.gameWindow)) {
    RECT r{};
    GetWindowRect(state.gameWindow, &r);
    char line[128];
    std::snprintf(line, sizeof line, "Game window: (%ld, %ld) - (%ld, %ld)\r\n", r.left, r.top,
                  r.right, r.bottom);
    text += "Game window title: " + WindowText(state.gameWindow) + "\r\n" + line;
  } else {
    text += "Game window: none\r\n";
  }
  // The picture's line is added only when a non-empty picture was actually written.
  if (!picture.IsEmpty() && WriteBmpFile(base + ".bmp", picture)) {
    text += std::string("Picture: ") + stamp + ".bmp\r\n";
  }
  text += "\r\n" + WindowText(state.description) + "\r\n";

  std::FILE* file = std::fopen((base + ".txt").c_str(), "wb");
  // A text file that cannot be opened answers "", even when the picture was already written.
  if (!file) return {};
  bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
  // fclose runs even after a short write; the report counts only when both the write and the close
  // succeed.
  written = std::fclose(file) == 0 && written;
  return written ? folder : std::string();
}

HWND AddControl(HWND parent, const char* cls, const char* text, DWORD style, int x, int y, int w,
                int h, int id) {
  // Only edit controls get the sunken client edge.
  HWND control = CreateWindowExA(
      std::string(cls) == "EDIT" ? WS_EX_CLIENTEDGE : 0, cls, text, WS_CHILD | WS_VISIBLE | style,
      x, y, w, h, parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), nullptr, nullptr);
  SendMessageA(control, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)),
               FALSE);
  return control;
}

// The owner is enabled first: while it is still disabled when the window goes, the system
// activates another program's window and ours comes back behind it.
void Close(HWND window, const BugReportState& state) {
  if (state.owner) EnableWindow(state.owner, TRUE);
  DestroyWindow(window);
}

LRESULT CALLBACK BugReportProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // Null before WM_NCCREATE stores the pointer and after WM_NCDESTROY clears it; neither of the
  // unhandled messages in between uses it.
  auto* state = reinterpret_cast<BugReportState*>(GetWindowLongPtrA(window, GWLP_USERDATA));
  switch (message) {
    case WM_NCCREATE: {
      auto* create = reinterpret_cast<CREATESTRUCTA*>(lParam);
      // lpCreateParams is the &state that BugReport passed to CreateWindowExA.
      SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
      // Breaks rather than returns, so DefWindowProcA still answers WM_NCCREATE, which creation
      // needs.
      break;
    }
    case WM_CREATE:
      AddControl(window, "STATIC", "Describe what went wrong and what you expected instead:", 0, 12,
                 12, 396, 16, -1);
      state->description =
          AddControl(window, "EDIT", "", WS_TABSTOP | WS_VSCROLL | ES_MULTILINE | ES_WANTRETURN, 12,
                     32, 396, 176, kDescriptionId);
      AddControl(window, "STATIC", "A picture of the game window is saved with the report.", 0, 12,
                 216, 396, 16, -1);
      AddControl(window, "BUTTON", "Save Report", WS_TABSTOP | BS_DEFPUSHBUTTON, 222, 250, 96, 26,
                 IDOK);
      AddControl(window, "BUTTON", "Cancel", WS_TABSTOP, 324, 250, 84, 26, IDCANCEL);
      SetFocus(state->description);
      return 0;
    case WM_COMMAND:
      if (LOWORD(wParam) == IDOK) {
        std::string folder = SaveReport(*state);
        // A failed save keeps the window and the typed text, so the user can try again.
        if (folder.empty()) {
          MessageBoxA(window, "The report could not be saved. Please try again.", kTitle,
                      MB_OK | MB_ICONWARNING);
          return 0;
        }
        MessageBoxA(window, ("The report was saved in\n" + folder).c_str(), kTitle,
                    MB_OK | MB_ICONINFORMATION);
        Close(window, *state);
      } else if (LOWORD(wParam) == IDCANCEL) {
        Close(window, *state);
      }
      return 0;
    case WM_CLOSE:
      Close(window, *state);
      return 0;
    case WM_NCDESTROY:
      // The only place done is set, so BugReport's loop ends once the window is destroyed,
      // whichever path closed it.
      if (state) state->done = true;
      // Cleared so that later messages find no pointer to state that is about to leave BugReport's
      // stack.
      SetWindowLongPtrA(window, GWLP_USERDATA, 0);
      break;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

void RegisterOnce(HINSTANCE instance) {
  WNDCLASSEXA existing{};
  existing.cbSize = sizeof existing;
  // A class already registered by an earlier report is reused.
  if (GetClassInfoExA(instance, kClassName, &existing)) return;
  WNDCLASSEXA cls{};
  cls.cbSize = sizeof cls;
  cls.lpfnWndProc = BugReportProc;
  cls.hInstance = instance;
  cls.hCursor = LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW));
  cls.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  cls.lpszClassName = kClassName;
  RegisterClassExA(&cls);
}

}  // namespace

void BugReport(const char* tag, HWND gameWindow) {
  HINSTANCE instance = GetModuleHandleA(nullptr);
  RegisterOnce(instance);
  BugReportState state;
  state.tag = tag ? tag : "";
  state.gameWindow = gameWindow;

  // Whatever window is active becomes the owner; with none, the window is centred on the work area
  // and nothing is disabled.
  HWND owner = GetActiveWindow();
  state.owner = owner;
  const DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU;
  RECT frame{0, 0, kClientWidth, kClientHeight};
  // Grows the 420 by 290 client rectangle to the outer size that the caption and the modal frame
  // need.
  AdjustWindowRectEx(&frame, style, FALSE, WS_EX_DLGMODALFRAME);
  const int width = frame.right - frame.left, height = frame.bottom - frame.top;
  // Centred on the window it belongs to (else on the screen), kept inside the work area.
  RECT area{};
  SystemParametersInfoA(SPI_GETWORKAREA, 0, &area, 0);
  RECT around = area;
  if (owner) GetWindowRect(owner, &around);
  // Example: an owner at (100, 100) - (500, 400) and a 440 by 320 window give x = 80 and y = 90,
  // which the next lines then keep inside the work area.
  int x = (around.left + around.right - width) / 2, y = (around.top + around.bottom - height) / 2;
  x = std::max(static_cast<int>(area.left), std::min(x, static_cast<int>(area.right) - width));
  y = std::max(static_cast<int>(area.top), std::min(y, static_cast<int>(area.bottom) - height));
  HWND window = CreateWindowExA(WS_EX_DLGMODALFRAME, kClassName, kTitle, style, x, y, width, height,
                                owner, nullptr, instance, &state);
  if (!window) return;
  // Disabled only after creation succeeded, so a failed creation never leaves the owner disabled.
  if (owner) EnableWindow(owner, FALSE);
  ShowWindow(window, SW_SHOW);

  // A modal loop of our own: the owner's timers keep being dispatched while the window is open.
  MSG msg{};
  while (!state.done && GetMessageA(&msg, nullptr, 0, 0) > 0) {
    // IsDialogMessageA gives the window dialog keyboard handling: Tab moves between controls,
    // Enter presses Save Report and Escape sends IDCANCEL.
    if (!IsDialogMessageA(window, &msg)) {
      TranslateMessage(&msg);
      DispatchMessageA(&msg);
    }
  }
  if (owner) {
    // Enabled again even when Close already did it; the owner then takes the activation back.
    EnableWindow(owner, TRUE);
    SetActiveWindow(owner);
  }
  // A quit message taken by this loop is posted again, so the program's outer loop also sees it
  // and ends.
  if (msg.message == WM_QUIT) PostQuitMessage(static_cast<int>(msg.wParam));
}

}  // namespace support
