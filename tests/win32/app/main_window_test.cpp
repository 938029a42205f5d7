// Corvane.exe as a user meets it: the skinned window, its buttons, menus, views, the tray, the
// bug-report window and closing. One program run for the whole suite, in order.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "screen/deck_cells.h"
#include "tests/win32/support/corvane_session.h"
#include "tests/win32/support/desktop.h"
#include "tests/win32/support/practice_browser.h"
#include "tests/win32/support/skin_match.h"

using namespace wintest;

namespace {

constexpr int kAutoPlay = 1003, kShowHint = 1004, kPlayHint = 1005, kCollapse = 1006;
constexpr int kDisplay = 1009;
constexpr int kSpeedSlider = 1045;  // in the options dialog

// The settings a user might have: the tray on minimise, the window not kept on top.
constexpr const char* kIni =
    "[GENERAL]\r\nMinimizeToTray:=1\r\nAlwaysOnTop:=0\r\nAlwaysHint:=1\r\n";

// Web pages open, for as long as this lives, with a command of the test's choosing: the private
// prefix has no program for them. The class "CorvaneTestPage" is the test's own.
class HtmlOpensWith {
 public:
  explicit HtmlOpensWith(const std::string& command) {
    char previous[256] = {};
    LONG size = sizeof previous;
    hadPrevious_ = RegQueryValueA(HKEY_CLASSES_ROOT, ".html", previous, &size) == ERROR_SUCCESS;
    previous_ = previous;
    RegSetValueA(HKEY_CLASSES_ROOT, ".html", REG_SZ, "CorvaneTestPage", 0);
    RegSetValueA(HKEY_CLASSES_ROOT, "CorvaneTestPage\\shell\\open\\command", REG_SZ,
                 command.c_str(), 0);
  }
  ~HtmlOpensWith() {
    if (hadPrevious_) {
      RegSetValueA(HKEY_CLASSES_ROOT, ".html", REG_SZ, previous_.c_str(), 0);
    } else {
      RegDeleteTreeA(HKEY_CLASSES_ROOT, ".html");
    }
    RegDeleteTreeA(HKEY_CLASSES_ROOT, "CorvaneTestPage");
  }
  HtmlOpensWith(const HtmlOpensWith&) = delete;
  HtmlOpensWith& operator=(const HtmlOpensWith&) = delete;

 private:
  bool hadPrevious_ = false;
  std::string previous_;
};

std::string FileText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class MainWindow : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    session_ = std::make_unique<CorvaneSession>(WindowsPath(CORVANE_EXE),
                                                ArtifactsFolder() + "corvane-ui\\", kIni);
    ASSERT_TRUE(session_->Start());
    Sleep(1500);  // the first paints and the first monitor passes
    // To the right, away from the desktop's tray window and the game window.
    DragCaptionTo({990, 40});
  }
  static void DragCaptionTo(POINT to) {
    RECT frame{};
    GetWindowRect(Main(), &frame);
    POINT grip = CaptionPoint();
    MoveMouse(grip);
    PressButton(true);
    for (int step = 1; step <= 10; ++step)
      MoveMouse(
          {grip.x + (to.x - frame.left) * step / 10, grip.y + (to.y - frame.top) * step / 10});
    PressButton(false);
    WaitFor(
        [&] {
          GetWindowRect(Main(), &frame);
          return frame.left == to.x;
        },
        2000);
  }
  static void TearDownTestSuite() { session_.reset(); }

  static HWND Main() { return session_->Window(); }
  static RECT Client() {
    RECT r{};
    GetClientRect(Main(), &r);
    return r;
  }
  static POINT Centre(int control) {
    RECT r = ControlRectInClient(Main(), control);
    return ClientToScreenPoint(Main(), {(r.left + r.right) / 2, (r.top + r.bottom) / 2});
  }
  static POINT CaptionPoint() {
    RECT frame{};
    GetWindowRect(Main(), &frame);
    return {frame.left + 60, frame.top + 8};
  }
  // Text slot 0 (the activity text), as the window draws it now and as it would draw a text.
  static RECT ActivitySlot() {
    RECT c = Client();
    return {9, c.bottom - 21, c.right - 75, c.bottom - 4};
  }
  static bool ActivityShows(const std::string& text) {
    return session_->ClientPicture(ActivitySlot()) ==
           session_->ExpectedSlot(ActivitySlot(), 0, text);
  }
  static bool ButtonShowsFace(int control, int face) {
    return session_->ClientPicture(ControlRectInClient(Main(), control)) == session_->Bitmap(face);
  }
  // Picks an item of the menu bar with the keyboard, as a user might: Alt, then across to the
  // menu, down into it and down to the item.
  static void PickMenuItem(int menuIndex, int itemPosition) {
    bool open = false;
    for (int attempt = 0; attempt < 2 && !open; ++attempt) {
      Click(CaptionPoint());  // our window in front
      ASSERT_TRUE(WaitFor([] { return GetForegroundWindow() == Main(); }, 2000));
      Sleep(200);
      PressKey(VK_MENU);
      for (int i = 0; i < menuIndex; ++i) PressKey(VK_RIGHT);
      PressKey(VK_DOWN);  // opens the menu on its first item
      open = WaitFor([] { return FindTopWindow("#32768", nullptr) != nullptr; }, 1000);
      if (!open) PressKey(VK_ESCAPE);  // a menu bar left in menu mode
    }
    ASSERT_TRUE(open) << "the menu did not open";
    for (int i = 1; i < itemPosition; ++i) PressKey(VK_DOWN);
    PressKey(VK_RETURN);
  }
  static HWND WaitForWindow(const char* className, const char* title) {
    HWND found = nullptr;
    WaitFor([&] { return (found = FindTopWindow(className, title, session_->ProcessId())); }, 5000);
    return found;
  }

  static std::unique_ptr<CorvaneSession> session_;
};

std::unique_ptr<CorvaneSession> MainWindow::session_;

TEST_F(MainWindow, StartsSkinnedWithItsButtonsAndTexts) {
  SaveScreenshot("main-window-full");
  const struct {
    int control, face;
    RECT place;
  } buttons[] = {{kShowHint, 147, {11, 409, 105, 439}},
                 {kPlayHint, 144, {11, 443, 105, 473}},
                 {kAutoPlay, 150, {122, 409, 216, 439}},
                 {kCollapse, 138, {122, 443, 216, 473}}};
  for (const auto& b : buttons) {
    RECT r = ControlRectInClient(Main(), b.control);
    EXPECT_TRUE(EqualRect(&r, &b.place)) << b.control << " at " << r.left << "," << r.top;
    EXPECT_TRUE(ButtonShowsFace(b.control, b.face)) << b.control;
    EXPECT_FALSE(GetWindowLongA(GetDlgItem(Main(), b.control), GWL_STYLE) & WS_TABSTOP);
  }
  RECT c = Client();
  RECT games{c.right - 218, c.bottom - 132, c.right - 116, c.bottom - 119};
  RECT won{c.right - 90, c.bottom - 132, c.right, c.bottom - 119};
  EXPECT_EQ(session_->ClientPicture(games), session_->ExpectedSlot(games, 0, "Games: 0"));
  EXPECT_EQ(session_->ClientPicture(won), session_->ExpectedSlot(won, 0, "Won: 0"));
  EXPECT_TRUE(ActivityShows("Game Not Found"));
}

// Wine's own fonts draw the dialog font wider than designed: the window still takes the skin's
// client size and shows the skin pixel for pixel wherever it draws no text, button or display
// picture, the display its part of the skin.
TEST_F(MainWindow, ShowsItsSkinPixelForPixelOnWinesFonts) {
  const RECT client = Client();
  EXPECT_EQ(client.right, 227);
  EXPECT_EQ(client.bottom, 502);
  const Image skin = session_->Bitmap(156);
  EXPECT_EQ(
      SkinDifferences(session_->ClientPicture(client), skin, {0, 0}, MainWindowOverlays(Main())),
      0);
  const RECT display = ControlRectInClient(Main(), kDisplay);
  RECT shown{};
  IntersectRect(&shown, &display, &client);
  EXPECT_EQ(SkinDifferences(session_->ClientPicture(shown), skin, {shown.left, shown.top},
                            DisplayStartPictures()),
            0)
      << "the display's background";
}

TEST_F(MainWindow, HoveringAButtonShowsItsHoverFace) {
  // The program is the active one once the user has clicked its window.
  Click(CaptionPoint());
  MoveMouse(Centre(kAutoPlay));
  EXPECT_TRUE(WaitFor([] { return ButtonShowsFace(kAutoPlay, 151); }, 2000));
  SaveScreenshot("main-window-hover");
  MoveMouse(Centre(kPlayHint));
  EXPECT_TRUE(WaitFor([] { return ButtonShowsFace(kAutoPlay, 150); }, 2000));
  EXPECT_TRUE(WaitFor([] { return ButtonShowsFace(kPlayHint, 145); }, 2000));
  MoveMouse(ClientToScreenPoint(Main(), {120, 300}));
  EXPECT_TRUE(WaitFor([] { return ButtonShowsFace(kPlayHint, 144); }, 2000));
}

// A click on a deck cell of the display tags that card and the next paint shows it: the
// face's fill turns from the plain face's colour to the tag's; a right click clears the tag.
TEST_F(MainWindow, ClickingADeckCellTagsTheCardAndARightClickClearsIt) {
  constexpr int kPlainFace = 191, kGreyFace = 275;  // the first tag shows the grey face
  const Image plain = session_->Bitmap(kPlainFace), grey = session_->Bitmap(kGreyFace);
  ASSERT_FALSE(plain.IsEmpty() || grey.IsEmpty());
  const struct {
    int row, column;
  } cells[] = {{0, 0}, {3, 12}};  // the first cell and the last, whose card shows whole
  for (const auto& cell : cells) {
    const Rect strip = deck_cells::CellInWindow(cell.row, cell.column);
    const RECT client{strip.left, strip.top, strip.right + 1, strip.bottom + 1};
    const Image before = session_->ClientPicture(client);
    // The face's own pixels in the cell: where the plain face shows and the grey face differs.
    std::vector<POINT> fill;
    for (int y = 0; y < before.Height(); ++y) {
      for (int x = 0; x < before.Width(); ++x) {
        if (before.PixelAt(x, y) == plain.PixelAt(x, y) &&
            plain.PixelAt(x, y) != grey.PixelAt(x, y)) {
          fill.push_back({x, y});
        }
      }
    }
    ASSERT_GT(fill.size(), 20u) << "the cell shows no plain card face: " << cell.row << ","
                                << cell.column;
    auto showsTag = [&] {
      const Image now = session_->ClientPicture(client);
      for (POINT p : fill) {
        if (now.PixelAt(p.x, p.y) != grey.PixelAt(p.x, p.y)) return false;
      }
      return true;
    };
    const POINT centre = ClientToScreenPoint(
        Main(), {(strip.left + strip.right) / 2, (strip.top + strip.bottom) / 2});
    Click(centre);
    EXPECT_TRUE(WaitFor(showsTag, 3000)) << cell.row << "," << cell.column;
    SaveWindowScreenshot(
        Main(), "deck-cell-tagged-" + std::to_string(cell.row) + "-" + std::to_string(cell.column));
    Click(centre, true);
    EXPECT_TRUE(WaitFor([&] { return session_->ClientPicture(client) == before; }, 3000))
        << cell.row << "," << cell.column;
  }
}

TEST_F(MainWindow, MenuBarOpensTheAboutBoxAndTheOptions) {
  PickMenuItem(2, 1);  // Help > About Corvane
  HWND about = WaitForWindow("#32770", "About Corvane");
  ASSERT_TRUE(about);
  Sleep(300);
  SaveScreenshot("about-box");
  RECT ok = ControlRectInClient(about, IDOK);
  Click(ClientToScreenPoint(about, {(ok.left + ok.right) / 2, (ok.top + ok.bottom) / 2}));
  EXPECT_TRUE(WaitFor([&] { return !IsWindow(about); }, 3000));

  PickMenuItem(0, 1);  // Options > Program options
  HWND options = nullptr;
  WaitFor(
      [&] {
        options = FindTopWindow("#32770", nullptr, session_->ProcessId());
        return options && options != Main();
      },
      5000);
  ASSERT_TRUE(options && options != Main());
  Sleep(300);
  SaveScreenshot("options-dialog");
  PressKey(VK_ESCAPE);
  EXPECT_TRUE(WaitFor([&] { return !IsWindow(options); }, 3000));
}

// F1 opens the instructions, as the Help menu's item does: the page shipped beside the program.
TEST_F(MainWindow, F1OpensTheHelpPage) {
  const std::string page = session_->Folder() + "Corvane Instructions.html";
  const std::string note = session_->Folder() + "help-opened.txt";
  std::ofstream(page) << "<html><body>Instructions</body></html>";
  DeleteFileA(note.c_str());  // from an earlier run
  HtmlOpensWith opener("C:\\windows\\system32\\cmd.exe /c echo %1> \"" + note + "\"");
  Click(CaptionPoint());
  ASSERT_TRUE(WaitFor([] { return GetForegroundWindow() == Main(); }, 2000));
  PressKey(VK_F1);
  EXPECT_TRUE(WaitFor(
      [&] { return FileText(note).find("Corvane Instructions.html") != std::string::npos; }, 5000))
      << FileText(note);
}

TEST_F(MainWindow, CollapseCyclesTheThreeViews) {
  RECT frame0{};
  GetWindowRect(Main(), &frame0);
  RECT autoPlay0 = ControlRectInClient(Main(), kAutoPlay);
  const struct {
    int shorter;
    bool displayShown, showHintEnabled;
    int collapseFace;
    const char* shot;
  } views[] = {{182, true, true, 138, "view-compact"},
               {404, false, false, 141, "view-collapsed"},
               {0, true, true, 138, "view-full-again"}};
  for (const auto& v : views) {
    Click(Centre(kCollapse));
    MoveMouse(ClientToScreenPoint(Main(), {-40, 20}));  // off the window: no hover face
    Sleep(400);
    RECT frame{};
    GetWindowRect(Main(), &frame);
    EXPECT_EQ(frame.bottom - frame.top, frame0.bottom - frame0.top - v.shorter) << v.shot;
    EXPECT_EQ(frame.left, frame0.left);
    RECT autoPlay = ControlRectInClient(Main(), kAutoPlay);
    EXPECT_EQ(autoPlay.top, autoPlay0.top - v.shorter) << v.shot;
    EXPECT_EQ(IsWindowVisible(GetDlgItem(Main(), kDisplay)) != 0, v.displayShown) << v.shot;
    EXPECT_EQ(IsWindowEnabled(GetDlgItem(Main(), kShowHint)) != 0, v.showHintEnabled) << v.shot;
    EXPECT_TRUE(WaitFor([&] { return ButtonShowsFace(kCollapse, v.collapseFace); }, 2000))
        << v.shot;
    SaveScreenshot(v.shot);
  }
}

TEST_F(MainWindow, MinimisesToTheTrayAndADoubleClickBringsItBack) {
  POINT minimise{};
  ASSERT_TRUE(FindCaptionButton(Main(), HTMINBUTTON, minimise));
  Click(minimise);
  ASSERT_TRUE(WaitFor([] { return !IsWindowVisible(Main()); }, 3000));
  HWND tray = nullptr;
  ASSERT_TRUE(WaitFor([&] { return (tray = FindTrayIcon()); }, 3000));
  SaveScreenshot("tray-icon");
  DoubleClick(FirstTrayIconPoint(tray));
  EXPECT_TRUE(WaitFor([] { return IsWindowVisible(Main()) && !IsIconic(Main()); }, 3000));
  EXPECT_TRUE(WaitFor([] { return FindTrayIcon() == nullptr; }, 3000));
  EXPECT_TRUE(WaitFor([] { return ButtonShowsFace(kCollapse, 138); }, 3000));
  SaveScreenshot("restored-from-tray");
}

TEST_F(MainWindow, BugReportWindowFreezesTheActivityText) {
  PickMenuItem(2, 4);  // Help > Submit a bug report
  HWND report = WaitForWindow("libBRDlg", "Send Bug Report");
  ASSERT_TRUE(report);
  // A game window appears while the report is open: the activity text must not follow it.
  PracticeBrowser browser(PRACTICE_BROWSER_EXE, ArtifactsFolder() + "ui-browser-record.txt");
  ASSERT_TRUE(browser.Start("--pos 40,60"));
  Sleep(1500);
  EXPECT_TRUE(ActivityShows("Game Not Found"));
  // The user brings the report back in front of the game window.
  BringWindowToTop(report);
  SetForegroundWindow(report);
  Sleep(300);
  HWND description = FindWindowExA(report, nullptr, "Edit", nullptr);
  ASSERT_TRUE(description);
  RECT box{};
  GetWindowRect(description, &box);
  Click({(box.left + box.right) / 2, (box.top + box.bottom) / 2});
  TypeText("The hint marker blinked twice.");
  SaveScreenshot("bug-report");
  TypeText("The hint marker blinked twice.");
  SaveScreenshot("bug-report");
  HWND save = FindWindowExA(report, nullptr, "Button", "Save Report");
  ASSERT_TRUE(save);
  RECT button{};
  GetWindowRect(save, &button);
  Click({(button.left + button.right) / 2, (button.top + button.bottom) / 2});
  HWND saved = WaitForWindow("#32770", "Send Bug Report");
  ASSERT_TRUE(saved);
  SaveScreenshot("bug-report-saved");
  HWND ok = FindWindowExA(saved, nullptr, "Button", nullptr);
  ASSERT_TRUE(ok);
  RECT okRect{};
  GetWindowRect(ok, &okRect);
  Click({(okRect.left + okRect.right) / 2, (okRect.top + okRect.bottom) / 2});
  if (IsWindow(saved)) PressKey(VK_RETURN);
  EXPECT_TRUE(WaitFor([&] { return !IsWindow(report); }, 3000));
  // Back to our window, not to the game's that opened meanwhile.
  EXPECT_TRUE(WaitFor([] { return GetForegroundWindow() == Main(); }, 2000));
  WIN32_FIND_DATAA found{};
  HANDLE search =
      FindFirstFileA((session_->Folder() + "Bug reports\\report-*.txt").c_str(), &found);
  EXPECT_NE(search, INVALID_HANDLE_VALUE);
  if (search != INVALID_HANDLE_VALUE) FindClose(search);
  EXPECT_TRUE(WaitFor([] { return !ActivityShows("Game Not Found"); }, 5000));
}

// While auto-play runs, the options dialog keeps the keyboard: the speed slider follows every
// key, long past the time after which a game window in the background is brought back.
TEST_F(MainWindow, OptionsDialogKeepsTheKeysWhileAutoPlayRuns) {
  PracticeBrowser browser(PRACTICE_BROWSER_EXE, ArtifactsFolder() + "ui-options-record.txt");
  ASSERT_TRUE(browser.Start("--pos 40,60"));
  ASSERT_TRUE(WaitFor([] { return ActivityShows("Monitoring game..."); }, 20000));
  auto autoPlayOn = [] { return !IsWindowEnabled(GetDlgItem(Main(), kPlayHint)); };
  for (int press = 0; press < 5 && !autoPlayOn(); ++press) {
    Click(Centre(kAutoPlay));
    WaitFor(autoPlayOn, 1500);
  }
  ASSERT_TRUE(autoPlayOn());

  PickMenuItem(0, 1);  // Options > Program options
  HWND options = nullptr;
  ASSERT_TRUE(WaitFor(
      [&] {
        options = FindTopWindow("#32770", nullptr, session_->ProcessId());
        return options && options != Main();
      },
      5000));
  Sleep(300);
  ClickControl(options, kSpeedSlider);
  auto position = [&] {
    return static_cast<int>(SendDlgItemMessageA(options, kSpeedSlider, TBM_GETPOS, 0, 0));
  };
  const int start = position();
  const WORD key = start <= 5 ? VK_RIGHT : VK_LEFT;
  const int step = key == VK_RIGHT ? 1 : -1;
  for (int press = 1; press <= 4; ++press) {
    PressKey(key);
    EXPECT_TRUE(WaitFor([&] { return position() == start + step * press; }, 1000)) << press;
    Sleep(1200);  // 4.8 s in all: past the grace of the keep-in-front
    EXPECT_EQ(GetForegroundWindow(), options) << press;
  }
  SaveScreenshot("options-during-auto-play");
  EXPECT_TRUE(autoPlayOn());
  PressKey(VK_ESCAPE);
  EXPECT_TRUE(WaitFor([&] { return !IsWindow(options); }, 3000));

  for (int press = 0; press < 5 && autoPlayOn(); ++press) {
    Click(Centre(kAutoPlay));
    WaitFor([&] { return !autoPlayOn(); }, 1500);
  }
  EXPECT_FALSE(autoPlayOn());
}

TEST_F(MainWindow, ExitFromTheTrayMenuEndsTheProgramAndRemovesTheIcon) {
  POINT minimise{};
  ASSERT_TRUE(FindCaptionButton(Main(), HTMINBUTTON, minimise));
  Click(minimise);
  HWND tray = nullptr;
  ASSERT_TRUE(WaitFor([&] { return (tray = FindTrayIcon()); }, 3000));
  Click(FirstTrayIconPoint(tray), true);
  ASSERT_TRUE(WaitFor([] { return FindTopWindow("#32768", nullptr) != nullptr; }, 3000));
  SaveScreenshot("tray-menu");
  PressKey(VK_UP);  // the menu opens above the cursor: its last item, Exit
  PressKey(VK_RETURN);
  EXPECT_TRUE(session_->WaitForExit(5000));
  EXPECT_TRUE(WaitFor([] { return FindTrayIcon() == nullptr; }, 3000));
}

}  // namespace
