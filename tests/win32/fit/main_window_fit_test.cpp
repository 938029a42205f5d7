// Corvane.exe's main window on other dialog fonts than wine's own: a face of the designed
// metrics, the same face smaller (at 90 dots per inch), and wine's face at 120 dots per inch.
// Each screen is set in the registry (read by every program at its start), then the program runs
// once on it. The window must show its skin pixel for pixel wherever it draws no text, button or
// display picture, and the display its part of the skin.
#include <gtest/gtest.h>

#include <string>

#include "tests/win32/support/corvane_session.h"
#include "tests/win32/support/desktop.h"
#include "tests/win32/support/skin_match.h"

using namespace wintest;

namespace {

constexpr int kDisplay = 1009;
constexpr int kSkin = 156;

const char* const kFontSubstitutes =
    "Software\\Microsoft\\Windows NT\\CurrentVersion\\FontSubstitutes";
const char* const kDesktop = "Control Panel\\Desktop";

void SetValue(HKEY root, const char* key, const char* name, DWORD type, const void* data,
              DWORD size) {
  HKEY opened = nullptr;
  ASSERT_EQ(RegCreateKeyExA(root, key, 0, nullptr, 0, KEY_SET_VALUE, nullptr, &opened, nullptr),
            ERROR_SUCCESS);
  if (data) {
    EXPECT_EQ(RegSetValueExA(opened, name, 0, type, static_cast<const BYTE*>(data), size),
              ERROR_SUCCESS);
  } else {
    RegDeleteValueA(opened, name);
  }
  RegCloseKey(opened);
}

// The dialog font "MS Sans Serif" drawn with another face; none: the prefix's own choice.
void SubstituteDialogFont(const char* face) {
  SetValue(HKEY_LOCAL_MACHINE, kFontSubstitutes, "MS Sans Serif", REG_SZ, face,
           face ? static_cast<DWORD>(std::string(face).size() + 1) : 0);
}

void SetDotsPerInch(DWORD dpi) {
  SetValue(HKEY_CURRENT_USER, kDesktop, "LogPixels", REG_DWORD, &dpi, sizeof dpi);
}

int CALLBACK NoteFound(const LOGFONTA*, const TEXTMETRICA*, DWORD, LPARAM found) {
  *reinterpret_cast<bool*>(found) = true;
  return 0;
}

bool FontInstalled(const char* face) {
  LOGFONTA wanted{};
  wanted.lfCharSet = DEFAULT_CHARSET;
  lstrcpynA(wanted.lfFaceName, face, LF_FACESIZE);
  bool found = false;
  HDC screen = GetDC(nullptr);
  EnumFontFamiliesExA(screen, &wanted, NoteFound, reinterpret_cast<LPARAM>(&found), 0);
  ReleaseDC(nullptr, screen);
  return found;
}

struct Screen {
  const char* name;
  const char* dialogFace;  // substitute for the dialog font; null: none
  DWORD dpi;
  RECT display;  // where the display stands
  SIZE client;   // the client area; 0 x 0: not checked
  SIZE window;   // the outer size; 0 x 0: not checked
};

// The template's display rectangle in the designed font: (5, 7) 141 x 219 dialog units.
constexpr RECT kTemplateDisplay = {8, 11, 220, 367};
constexpr RECT kHighDpiDisplay = {8, 11, 228, 191};

const Screen kScreens[] = {
    // A face of the designed metrics: the template comes out at the skin's size; nothing moves.
    {"designed-metrics", "DejaVu Sans Condensed", 96, kTemplateDisplay, {227, 502}, {0, 0}},
    // The same face smaller: the template comes out 227 x 425; the window is fitted to the skin
    // and the display placed as in the designed font.
    {"smaller-dialog-font", "DejaVu Sans Condensed", 90, kTemplateDisplay, {227, 502}, {0, 0}},
    // The high-DPI fit: the window 227 x 1.03 by 503 x 1.18; the client is taller than the skin.
    {"120-dpi", nullptr, 120, kHighDpiDisplay, {0, 0}, {233, 593}},
};

void ExpectScreen(const Screen& screen) {
  if (screen.dialogFace) {
    ASSERT_TRUE(FontInstalled(screen.dialogFace)) << screen.dialogFace << " is not installed";
  }
  SubstituteDialogFont(screen.dialogFace);
  SetDotsPerInch(screen.dpi);
  CorvaneSession session(WindowsPath(CORVANE_EXE),
                         ArtifactsFolder() + "corvane-fit-" + screen.name + "\\", "");
  std::string error;
  ASSERT_TRUE(session.Start(&error)) << error;
  Sleep(1500);  // the first paints and the first monitor passes
  const HWND main = session.Window();
  RECT client{};
  GetClientRect(main, &client);
  RECT frame{};
  GetWindowRect(main, &frame);
  if (screen.client.cx > 0) {
    EXPECT_EQ(client.right, screen.client.cx);
    EXPECT_EQ(client.bottom, screen.client.cy);
  }
  if (screen.window.cx > 0) {
    EXPECT_EQ(frame.right - frame.left, screen.window.cx);
    EXPECT_EQ(frame.bottom - frame.top, screen.window.cy);
  }
  const RECT display = ControlRectInClient(main, kDisplay);
  EXPECT_TRUE(EqualRect(&display, &screen.display))
      << "display at " << display.left << "," << display.top << " to " << display.right << ","
      << display.bottom;

  const Image skin = session.Bitmap(kSkin);
  EXPECT_EQ(SkinDifferences(session.ClientPicture(client), skin, {0, 0}, MainWindowOverlays(main)),
            0);
  RECT shown{};
  IntersectRect(&shown, &display, &client);
  EXPECT_EQ(SkinDifferences(session.ClientPicture(shown), skin, {shown.left, shown.top},
                            DisplayStartPictures()),
            0)
      << "the display's background";
  SaveWindowScreenshot(main, std::string("fit-") + screen.name);
  EXPECT_TRUE(session.Close(5000));
}

TEST(MainWindowFit, ShowsTheSkinOnEveryDialogFontAndAt120Dpi) {
  for (const Screen& screen : kScreens) {
    SCOPED_TRACE(screen.name);
    ExpectScreen(screen);
  }
}

}  // namespace
