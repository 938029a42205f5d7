/*
 * Drives the main window's dialog through its command handlers on the fixture's simulated desktop
 * and checks their effects. These are the collapse cycle's three views, with moved controls, a
 * shorter window and swapped button faces; minimise-to-tray and the tray icon's messages; the
 * options, menu, bug-report and iconic-paint handlers; and the game statistics counted from fed
 * status strings. Every test starts the fixture in SetUp, and the high-DPI test also builds a
 * second fixture so that it can set dpiSum before that one's Start. The Statistics tests first
 * monitor until the table is located, then stop the monitor so that only fed strings reach
 * UpdateStatistics.
 */
#include <gtest/gtest.h>

#include <array>

#include "tests/unit/app/main_window_fixture.h"

namespace {

class Commands : public MainWindowFixture, public ::testing::Test {
 protected:
  void SetUp() override { Start(); }

  // The window rectangle and the five controls' rectangles, compared whole so that a full cycle
  // must restore every one exactly.
  struct Layout {
    Rect window;
    std::array<Rect, 5> controls;
  };
  // Reads the controls in a fixed order: auto-play, show-hint, play-hint, collapse, display. The
  // tests rely on indexes 0 to 3 moving together and on index 4 being the display.
  Layout Current() {
    Layout l;
    l.window = window.WindowRect();
    const int ids[] = {kIdAutoPlay, kIdShowHint, kIdPlayHint, kIdCollapse, kIdDisplay};
    for (int i = 0; i < 5; ++i) l.controls[i] = window.ControlRect(ids[i]);
    return l;
  }
};

// Shifts a rectangle vertically and keeps its height; a negative dy moves it up, so a top of 500
// with dy -182 becomes 318.
Rect Down(Rect r, int dy) {
  return {r.left, r.top + dy, r.right, r.bottom + dy};
}

TEST_F(Commands, CollapseCyclesTheThreeViewsAndRestoresExactly) {
  const Layout start = Current();

  // In view 1 the four buttons and the window bottom move up by the skin row of 182, while the
  // display keeps its top and loses 188 from its bottom.
  dlg->OnCommand(kIdCollapse);
  Layout l = Current();
  EXPECT_EQ(dlg->viewMode, 1);
  EXPECT_EQ(dlg->skinRow, 182);
  EXPECT_EQ(app.flags.sharedViewMode, 1);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(l.controls[i], Down(start.controls[i], -182));
  EXPECT_EQ(l.controls[4], (Rect{start.controls[4].left, start.controls[4].top,
                                 start.controls[4].right, start.controls[4].bottom - 188}));
  EXPECT_EQ(l.window, (Rect{start.window.left, start.window.top, start.window.right,
                            start.window.bottom - 182}));
  EXPECT_EQ(dlg->collapseButton.faces, kCollapseFaces);
  EXPECT_TRUE(window.IsControlEnabled(kIdShowHint));

  // View 2 hides the display, moves the buttons up by 404 and disables Show Hint; the button then
  // reads Expand and painting starts from source row 404.
  dlg->OnCommand(kIdCollapse);
  l = Current();
  EXPECT_EQ(dlg->viewMode, 2);
  EXPECT_EQ(dlg->skinRow, 404);
  EXPECT_EQ(app.flags.sharedViewMode, 2);
  EXPECT_FALSE(window.IsControlVisible(kIdDisplay));
  for (int i = 0; i < 4; ++i) EXPECT_EQ(l.controls[i], Down(start.controls[i], -404));
  EXPECT_EQ(l.window.bottom, start.window.bottom - 404);
  EXPECT_FALSE(window.IsControlEnabled(kIdShowHint));
  EXPECT_EQ(window.ControlText(kIdCollapse), "Expand");
  EXPECT_EQ(dlg->collapseButton.faces, kExpandFaces);
  EXPECT_EQ(dlg->OnPaint().sourceRow, 404);

  // Back to the full view while auto-play runs: Show Hint stays disabled.
  app.flags.autoPlayOn = true;
  // This third press returns to view 0 with every rectangle equal to the start's, so each view's
  // offsets are undone rather than added up.
  dlg->OnCommand(kIdCollapse);
  l = Current();
  EXPECT_EQ(dlg->viewMode, 0);
  EXPECT_EQ(app.flags.sharedViewMode, 0);
  EXPECT_EQ(l.window, start.window);
  EXPECT_EQ(l.controls, start.controls);
  EXPECT_TRUE(window.IsControlVisible(kIdDisplay));
  EXPECT_FALSE(window.IsControlEnabled(kIdShowHint));
  EXPECT_EQ(window.ControlText(kIdCollapse), "Collapse");
  EXPECT_EQ(dlg->collapseButton.faces, kCollapseFaces);
  EXPECT_EQ(dlg->OnPaint().sourceRow, 0);

  app.flags.autoPlayOn = false;
  // Three more presses with auto-play off go round the whole cycle once; they end in view 0 with
  // Show Hint enabled and the controls back in place.
  for (int i = 0; i < 3; ++i) dlg->OnCommand(kIdCollapse);
  EXPECT_TRUE(window.IsControlEnabled(kIdShowHint));
  EXPECT_EQ(Current().controls, start.controls);
}

TEST_F(Commands, CollapseOnAHighDpiScreenGivesTheDisplayItsHeightBack) {
  // A second fixture is needed because dpiSum must be set before Start lays out the controls; at
  // 240 the display starts 180 pixels high.
  MainWindowFixture f;
  f.window.dpiSum = 240;
  f.Start();
  const Rect display = f.window.ControlRect(kIdDisplay);
  ASSERT_EQ(display.bottom - display.top, 180);
  // The first collapse leaves the display zero pixels high. The next two go through view 2 back to
  // view 0, which must give the same rectangle as before.
  f.dlg->OnCollapse();
  const Rect compact = f.window.ControlRect(kIdDisplay);
  EXPECT_EQ(compact.bottom, compact.top);
  f.dlg->OnCollapse();
  f.dlg->OnCollapse();
  EXPECT_EQ(f.window.ControlRect(kIdDisplay), display);
}

TEST_F(Commands, OnlyAnExactMinimiseGoesToTheTray) {
  app.settings.MinimizeToTray = true;
  // With the tray setting on, none of these command values starts the hide-to-tray timer.
  for (unsigned command : {0xF000u, 0xF021u, 0xF022u, 0xF120u}) {
    dlg->OnSysCommand(command);
    EXPECT_FALSE(timers.IsRunning(kTimerHideToTray)) << std::hex << command;
  }
  // With the setting off, even the exact minimise command starts no timer.
  app.settings.MinimizeToTray = false;
  dlg->OnSysCommand(kScMinimize);
  EXPECT_FALSE(timers.IsRunning(kTimerHideToTray));

  app.settings.MinimizeToTray = true;
  // The hide runs on a timer: after 99 ms nothing has happened yet, and at 100 ms the icon is
  // shown, the window hidden and the timer stopped.
  dlg->OnSysCommand(kScMinimize);
  desktop.Advance(99);
  EXPECT_FALSE(shell.trayIconShown);
  desktop.Advance(1);
  EXPECT_TRUE(shell.trayIconShown);
  EXPECT_FALSE(desktop.IsWindowVisible(window.Handle()));
  EXPECT_FALSE(timers.IsRunning(kTimerHideToTray));
}

TEST_F(Commands, TrayIconMenuAndDoubleClick) {
  shell.trayIconShown = true;
  window.Show(ShowCommand::kHide);

  // Another icon's messages and other mouse messages do nothing.
  EXPECT_EQ(dlg->OnTrayNotify(2, kWmRButtonDown), 0);
  EXPECT_EQ(dlg->OnTrayNotify(1, 0x200), 0);
  EXPECT_TRUE(shell.trayMenus.empty());

  // The menu opens at the cursor position, and choosing restore shows the window and removes the
  // icon.
  desktop.SetCursorPos({1800, 1060});
  shell.trayMenuAnswer = kCmdTrayRestore;
  EXPECT_EQ(dlg->OnTrayNotify(1, kWmContextMenu), 0);
  ASSERT_EQ(shell.trayMenus.size(), 1u);
  EXPECT_EQ(shell.trayMenus[0], (Point{1800, 1060}));
  EXPECT_TRUE(desktop.IsWindowVisible(window.Handle()));
  EXPECT_FALSE(shell.trayIconShown);

  shell.trayIconShown = true;
  window.Show(ShowCommand::kHide);
  // A menu answer of 0 leaves the window hidden, and a right-button press opens the menu just as
  // the context-menu message does.
  shell.trayMenuAnswer = 0;
  dlg->OnTrayNotify(1, kWmRButtonDown);
  EXPECT_EQ(shell.trayMenus.size(), 2u);
  EXPECT_FALSE(desktop.IsWindowVisible(window.Handle()));

  window.calls.clear();
  // A double click restores the window without a menu, and bringing it to the foreground is the
  // only window call recorded.
  dlg->OnTrayNotify(1, kWmLButtonDblClk);
  EXPECT_TRUE(desktop.IsWindowVisible(window.Handle()));
  EXPECT_FALSE(shell.trayIconShown);
  EXPECT_EQ(window.calls, std::vector<std::string>{"SetForeground"});
}

TEST_F(Commands, OptionsOkReloadsTheSettings) {
  // The play-time limit ran out during auto-play; OK reloads and so plays again.
  settings.file.PlayTime = 0;
  settings.file.AlwaysOnTop = true;
  app.settings.AlwaysPlayAgain = false;
  // The cancelled dialog still reloads the settings once, while AlwaysPlayAgain stays off.
  dialogs.optionsAnswer = false;
  dlg->OnCommand(kCmdProgramOptions);
  EXPECT_EQ(settings.loads, 1);
  EXPECT_FALSE(app.settings.AlwaysPlayAgain);

  // Accepting the dialog from the tray command runs it a second time and reloads again.
  // AlwaysPlayAgain comes back on, and AlwaysOnTop is applied as a single topmost call.
  dialogs.optionsAnswer = true;
  window.calls.clear();
  dlg->OnCommand(kCmdTrayOptions);
  EXPECT_EQ(dialogs.optionsRuns, 2);
  EXPECT_EQ(settings.loads, 2);
  EXPECT_TRUE(app.settings.AlwaysPlayAgain);
  EXPECT_EQ(window.calls, std::vector<std::string>{"SetTopmost(true)"});
}

TEST_F(Commands, MenuCommandsReachTheirTargets) {
  for (int id :
       {kCmdRequestFeature, kCmdWebsite, kCmdInstructions, kCmdAbout, kCmdRoomLobby, kCmdHelp})
    EXPECT_TRUE(dlg->OnCommand(id)) << id;
  EXPECT_FALSE(dlg->OnCommand(kCmdAppExit));  // the framework's
  // The Help command (F1) opens the same help page as the Help menu's item.
  EXPECT_EQ(dialogs.supportCalls,
            (std::vector<std::string>{"RequestAFeature", "Forum", "HelpFile", "HelpFile"}));
  EXPECT_EQ(dialogs.aboutRuns, 1);
  // Exactly one of these commands opens a web page, and its address must use https and contain the
  // game's path.
  ASSERT_EQ(shell.pages.size(), 1u);
  EXPECT_EQ(shell.pages[0].rfind("https://", 0), 0u);
  EXPECT_NE(shell.pages[0].find("/games/spades"), std::string::npos);
}

TEST_F(Commands, BugReportShowsTheScreenThenOneSpace) {
  std::string duringReport;
  // The hook captures the status text while the report dialog is open; this shows the text is set
  // before the dialog runs and reset to one space afterwards.
  dialogs.whileBugReport = [&] { duringReport = dlg->texts[3]; };
  dlg->OnCommand(kCmdBugReport);
  EXPECT_EQ(duringReport, "Won: 0");  // layout mode 0: no screen text
  EXPECT_EQ(dlg->texts[3], " ");
  EXPECT_EQ(dialogs.supportCalls.back(), "BugReport(hlpmenu)");

  // With a located screen, the text gives the layout mode and then anchor x and y, and the report
  // is given the game window.
  dlg->screen.layoutMode = 3;
  dlg->screen.anchorX = 120;
  dlg->screen.anchorY = 45;
  dlg->screen.window = 0x777;
  dlg->OnBugReport();
  EXPECT_EQ(duringReport, "Screen: 3:120,45");
  EXPECT_EQ(dialogs.bugReportWindow, WindowHandle{0x777});
  EXPECT_EQ(dlg->texts[3], " ");
}

TEST_F(Commands, IconicPaintCentresTheIcon) {
  // Nothing is drawn unless the window is minimised. When it is, the expected x of 64 is (160 -
  // 32) / 2, and the icon sits at y 0 even with a 31-pixel height.
  EXPECT_FALSE(dlg->OnPaintIconic(160, 30, 32, 32).iconic);
  desktop.SetMinimized(window.Handle(), true);
  const IconPaint paint = dlg->OnPaintIconic(160, 31, 32, 32);
  EXPECT_TRUE(paint.iconic);
  EXPECT_EQ(paint.iconAt, (Point{64, 0}));
}

class Statistics : public Commands {
 protected:
  void SetUp() override {
    Commands::SetUp();
    OpenBrowser();
    ASSERT_TRUE(MonitorUntilLocated());
    ASSERT_TRUE(dlg->screen.IsTableForeground());
    timers.KillTimer(kTimerMonitor);  // only the readings below count
  }
  // Sets 'X' at each given position of a blank status and passes it straight to UpdateStatistics,
  // with no reading of the screen.
  void Feed(std::initializer_list<int> marks) {
    std::string s = GameScreen::blankStatus;
    for (int p : marks) s[static_cast<std::size_t>(p)] = 'X';
    dlg->UpdateStatistics(s);
  }
};

TEST_F(Statistics, CountsOneGameEndPerStartSeen) {
  // Right after start-up the first play-again button counts.
  Feed({14});
  EXPECT_EQ(dlg->gamesPlayed, 1);
  EXPECT_EQ(dlg->texts[2], "Games: 1");
  EXPECT_EQ(dlg->texts[3], "Won: " + std::to_string(dlg->gamesWon));
  // Further play-again buttons, and screens where no start is seen, count no more games.
  Feed({14});
  Feed({37, 34});  // 37 keeps a start from being seen
  Feed({37, 41});
  Feed({14});
  EXPECT_EQ(dlg->gamesPlayed, 1);

  // Position 41 alone is taken as a start. A 37 alone ends nothing, but the next 14, even next to
  // 37, counts the second game.
  Feed({41});
  EXPECT_TRUE(dlg->gameInProgress);
  Feed({37});
  EXPECT_EQ(dlg->gamesPlayed, 1);
  Feed({14, 37});
  EXPECT_EQ(dlg->gamesPlayed, 2);

  // A start is seen only with the table in front.
  SimWindowSpec cover;
  cover.className = "Notepad";
  cover.rect = {0, 0, 800, 600};
  // A full-screen window created now lies in front of the table, so the 34 fed next is not taken
  // as a start.
  desktop.CreateWindow(cover);
  Feed({34});
  EXPECT_FALSE(dlg->gameInProgress);
}

}  // namespace
