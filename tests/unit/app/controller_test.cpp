/*
 * Runs the main window's controller on the fixture's simulated desktop, where time moves only
 * through Advance and timers fire in that simulated time. It checks the monitor texts, the
 * auto-play switch with its timers and cursor move, the play-time limit, the run clock, the
 * hold-to-stop gesture, the hint commands and the keeping of the game window in front. The
 * Controller helpers add plain windows and count left-button presses in the input the desktop
 * recorded. ControllerAtTable turns AlwaysHint off, opens the browser and monitors until the table
 * is located, so each of its tests starts at a known table with auto-play off.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/unit/app/main_window_fixture.h"

namespace {

class Controller : public MainWindowFixture, public ::testing::Test {
 protected:
  // Creates a top-level window with no content, used to cover the game or to open a bug-report
  // window.
  WindowHandle AddWindow(const std::string& className, const std::string& title, Rect rect) {
    SimWindowSpec spec;
    spec.className = className;
    spec.title = title;
    spec.rect = rect;
    return desktop.CreateWindow(spec);
  }
  // Counts the left-button-down records sent since index from. A test stores the input size before
  // an action to see how many clicks that action alone sent.
  int LeftPresses(std::size_t from) const {
    return static_cast<int>(std::count_if(
        desktop.sentInput.begin() + static_cast<std::ptrdiff_t>(from), desktop.sentInput.end(),
        [](const InputRecord& r) { return r.mouseFlags == kMouseLeftDown; }));
  }
};

TEST(Clock, FormatsElapsedTimeAsATimeOfDay) {
  // The clock wraps at one day: 86400 s gives 00:00:00, and 90061 = 86400 + 3661 gives 01:01:01.
  const std::pair<std::int64_t, const char*> cases[] = {
      {0, "00:00:00"},     {1, "00:00:01"},     {3661, "01:01:01"},
      {86399, "23:59:59"}, {86400, "00:00:00"}, {90061, "01:01:01"},
  };
  for (const auto& [seconds, text] : cases) EXPECT_EQ(FormatClock(seconds), text) << seconds;
}

TEST_F(Controller, MonitorTextsWithoutAGameAndWhileABugReportIsOpen) {
  Start();
  // While a window with this class and title is open, the monitor reads nothing but keeps its
  // timer running. Once the window closes, the next tick shows Game Not Found with a blank status.
  WindowHandle report = AddWindow("libBRDlg", "Send Bug Report", {300, 300, 700, 600});
  desktop.Advance(1000);
  EXPECT_EQ(dlg->texts[0], "");  // frozen: nothing read, nothing written
  EXPECT_TRUE(display.statuses.empty());
  EXPECT_TRUE(timers.IsRunning(kTimerMonitor));

  desktop.DestroyWindow(report);
  desktop.Advance(100);
  EXPECT_EQ(dlg->texts[0], "Game Not Found");
  ASSERT_FALSE(display.statuses.empty());
  EXPECT_EQ(display.statuses.back(), GameScreen::blankStatus);
}

TEST_F(Controller, AutoPlayWithoutTheGameAreaChangesNothing) {
  Start();
  desktop.Advance(300);
  const Point cursor = desktop.GetCursorPos();
  const std::size_t setsBefore = timers.sets.size();
  // With no game area located, the press must leave everything as it was; comparing the count of
  // timer sets before and after shows that no timer was even briefly armed.
  dlg->OnCommand(kIdAutoPlay);
  EXPECT_FALSE(app.flags.autoPlayOn);
  EXPECT_EQ(timers.sets.size(), setsBefore);
  EXPECT_FALSE(timers.IsRunning(kTimerAutoPlay));
  EXPECT_EQ(dlg->autoPlayButton.faces, kAutoPlayFaces);
  EXPECT_EQ(desktop.GetCursorPos(), cursor);
}

class ControllerAtTable : public Controller {
 protected:
  void SetUp() override {
    // AlwaysHint is off so that the monitor never marks hints by itself;
    // ShowHintMarksEvenWithAlwaysHintOff depends on this.
    settings.file.AlwaysHint = false;
    Start();
    OpenBrowser();
    ASSERT_TRUE(MonitorUntilLocated());
    EXPECT_EQ(dlg->texts[0], "Monitoring game...");
  }
};

TEST_F(ControllerAtTable, SwitchingMovesTheCursorAndTheTimers) {
  desktop.SetCursorPos({900, 700});
  // Switching on moves the cursor up 25 pixels and stops the monitor. It arms the auto-play, clock
  // and keep-foreground timers at 250, 1000 and 500 ms and brings the browser to the front.
  dlg->OnCommand(kIdAutoPlay);
  EXPECT_TRUE(app.flags.autoPlayOn);
  EXPECT_EQ(desktop.GetCursorPos(), (Point{900, 675}));
  EXPECT_FALSE(timers.IsRunning(kTimerMonitor));
  EXPECT_EQ(timers.PeriodOf(kTimerAutoPlay), 250u);
  EXPECT_EQ(timers.PeriodOf(kTimerClock), 1000u);
  EXPECT_EQ(timers.PeriodOf(kTimerKeepForeground), 500u);
  EXPECT_FALSE(timers.IsRunning(kTimerPlayTime));  // PlayTime 6: never stops
  EXPECT_EQ(dlg->autoPlayButton.faces, kStopFaces);
  EXPECT_FALSE(window.IsControlEnabled(kIdShowHint));
  EXPECT_EQ(desktop.ForegroundWindow(), browser->window);

  // After the first auto-play ticks, the auto-play period drops from 250 to 100 ms.
  desktop.Advance(350);
  EXPECT_EQ(dlg->texts[0], "Playing...");
  EXPECT_EQ(timers.PeriodOf(kTimerAutoPlay), 100u);

  desktop.SetCursorPos({900, 700});
  // Switching off leaves the cursor where it is, restarts the monitor and stops all four auto-play
  // timers.
  dlg->OnCommand(kIdAutoPlay);
  EXPECT_FALSE(app.flags.autoPlayOn);
  EXPECT_EQ(desktop.GetCursorPos(), (Point{900, 700}));
  EXPECT_TRUE(timers.IsRunning(kTimerMonitor));
  for (unsigned id : {kTimerAutoPlay, kTimerPlayTime, kTimerClock, kTimerKeepForeground})
    EXPECT_FALSE(timers.IsRunning(id)) << id;
  EXPECT_EQ(dlg->autoPlayButton.faces, kAutoPlayFaces);
  EXPECT_TRUE(window.IsControlEnabled(kIdShowHint));
}

TEST_F(ControllerAtTable, PlayTimeLimitAppliesToEachRun) {
  // With PlayTime 0, the shortest choice, switching on forces AlwaysPlayAgain on and arms 3 600
  // 000 ms.
  app.settings.PlayTime = 0;
  app.settings.AlwaysPlayAgain = false;
  dlg->ToggleAutoPlay();
  EXPECT_TRUE(app.settings.AlwaysPlayAgain);
  EXPECT_EQ(timers.PeriodOf(kTimerPlayTime), 3'600'000u);

  dlg->OnTimer(kTimerPlayTime);  // the hour is over
  EXPECT_FALSE(app.settings.AlwaysPlayAgain);
  EXPECT_FALSE(timers.IsRunning(kTimerPlayTime));

  // Each new run arms its own hour. The toggle right after the limit fired leaves no timer
  // running, and the following one arms a fresh 3 600 000 ms.
  dlg->ToggleAutoPlay();
  EXPECT_TRUE(app.settings.AlwaysPlayAgain);
  EXPECT_FALSE(timers.IsRunning(kTimerPlayTime));
  dlg->ToggleAutoPlay();
  EXPECT_EQ(timers.PeriodOf(kTimerPlayTime), 3'600'000u);
  dlg->ToggleAutoPlay();

  // Never Stop keeps the setting's value and never arms the limit.
  app.settings.PlayTime = 6;
  app.settings.AlwaysPlayAgain = false;
  const std::size_t setsBefore = timers.sets.size();
  dlg->ToggleAutoPlay();
  dlg->ToggleAutoPlay();
  EXPECT_FALSE(app.settings.AlwaysPlayAgain);
  // Every timer set since setsBefore is checked, so neither toggle armed the limit, not even
  // briefly.
  for (std::size_t i = setsBefore; i < timers.sets.size(); ++i)
    EXPECT_NE(timers.sets[i].first, kTimerPlayTime);

  // The hours of each choice.
  const std::uint32_t hours[] = {1, 2, 4, 8, 16, 24};
  for (int t = 0; t < 6; ++t) {
    app.settings.PlayTime = t;
    // The choices 0 to 5 map to 1, 2, 4, 8, 16 and 24 hours; for example, choice 3 gives 8 × 3 600
    // 000 = 28 800 000 ms.
    dlg->StartPlayTimeTimer();
    EXPECT_EQ(timers.PeriodOf(kTimerPlayTime), hours[t] * 3'600'000u) << t;
  }
}

TEST_F(ControllerAtTable, ClockRunsAfterTheFirstMinuteModulo24Hours) {
  // Until kTimerClockEnable fires, the clock text stays empty even while a run goes on.
  dlg->ToggleAutoPlay();
  desktop.Advance(1000);
  EXPECT_EQ(dlg->texts[1], "");  // the first minute after start-up is not over
  dlg->ToggleAutoPlay();

  // Firing the enable timer by hand lets the next run's clock count seconds from that run's start.
  dlg->OnTimer(kTimerClockEnable);
  dlg->ToggleAutoPlay();
  desktop.Advance(1000);
  EXPECT_EQ(dlg->texts[1], "00:00:01");

  // A day later, with only the clock running.
  timers.KillTimer(kTimerAutoPlay);
  timers.KillTimer(kTimerKeepForeground);
  // This brings the run to 1 + 86 399 = 86 400 s, which wraps to 00:00:00.
  desktop.Advance(86'399'000);
  EXPECT_EQ(dlg->texts[1], "00:00:00");
  // Switching off stops the clock timer, so later time leaves the text as it was.
  dlg->ToggleAutoPlay();
  desktop.Advance(5000);
  EXPECT_EQ(dlg->texts[1], "00:00:00");  // the last value stays
}

TEST_F(ControllerAtTable, HoldingTheButtonStopsAutoPlayExceptOverAutoPlay) {
  dlg->ToggleAutoPlay();
  desktop.Advance(300);

  // Holding over the AutoPlay button itself, even for 4 s, does not stop the run.
  desktop.SetCursorPos(ControlCentre(kIdAutoPlay));
  desktop.SetPhysicalButton(0, true);
  desktop.Advance(4000);
  EXPECT_TRUE(app.flags.autoPlayOn);

  // Elsewhere, wandering within 15 pixels of where the hold started: a stop after 3 s.
  const Point hold = {1300, 900};
  // Each offset is used for 100 ms in turn, cycling after five. The loop ends once auto-play goes
  // off, so heldMs gives the time of the stop to within 100 ms.
  const Point wander[] = {{0, 0}, {10, 0}, {-10, 5}, {0, 10}, {7, -8}};
  int heldMs = 0;
  while (heldMs < 5000 && app.flags.autoPlayOn) {
    const Point d = wander[(heldMs / 100) % 5];
    desktop.SetCursorPos({hold.x + d.x, hold.y + d.y});
    desktop.Advance(100);
    heldMs += 100;
  }
  EXPECT_FALSE(app.flags.autoPlayOn);
  EXPECT_GE(heldMs, 3000);
  EXPECT_LE(heldMs, 3200);
  // The hold-to-stop leaves the controller monitoring, just as switching off does.
  EXPECT_TRUE(timers.IsRunning(kTimerMonitor));
  desktop.SetPhysicalButton(0, false);
}

TEST_F(ControllerAtTable, HoldStopNeedsThreeSeconds) {
  dlg->ToggleAutoPlay();
  desktop.Advance(300);
  desktop.SetCursorPos({1300, 900});
  desktop.SetPhysicalButton(0, true);
  // Holding for 2.7 s is not yet enough.
  desktop.Advance(2700);
  EXPECT_TRUE(app.flags.autoPlayOn);
  // A move of more than 15 pixels starts the three seconds again.
  desktop.SetCursorPos({1300, 920});
  // After the move, 2.7 s is still too short and 3.3 s is enough, so the hold time before the move
  // did not count.
  desktop.Advance(2700);
  EXPECT_TRUE(app.flags.autoPlayOn);
  desktop.Advance(600);
  EXPECT_FALSE(app.flags.autoPlayOn);
  desktop.SetPhysicalButton(0, false);
}

TEST_F(ControllerAtTable, ShowHintMarksEvenWithAlwaysHintOff) {
  desktop.Advance(500);
  EXPECT_TRUE(display.hints.empty());  // the monitor does not mark with AlwaysHint off
  const std::size_t statuses = display.statuses.size();
  // A single Show Hint gives one hint and one extra status, and leaves the monitor ready to read
  // at 100 ms.
  dlg->OnCommand(kIdShowHint);
  EXPECT_EQ(display.hints.size(), 1u);
  EXPECT_EQ(display.statuses.size(), statuses + 1);
  EXPECT_TRUE(dlg->readyToRead);
  EXPECT_EQ(timers.PeriodOf(kTimerMonitor), 100u);

  // Not while auto-play runs.
  dlg->ToggleAutoPlay();
  dlg->OnCommand(kIdShowHint);
  EXPECT_EQ(display.hints.size(), 1u);
  dlg->ToggleAutoPlay();

  // With AlwaysHint on, the monitor marks hints on its own ticks, giving at least three in all
  // after 300 ms.
  app.settings.AlwaysHint = true;
  desktop.Advance(300);
  EXPECT_GE(display.hints.size(), 3u);
}

TEST_F(ControllerAtTable, PlayHintBringsTheCoveredGameBackAndClicksOnce) {
  // A window covering the game takes the foreground first.
  AddWindow("Notepad", "notes", {0, 0, 1000, 800});
  ASSERT_NE(desktop.ForegroundWindow(), browser->window);
  const std::size_t sentBefore = desktop.sentInput.size();
  const std::uint32_t start = desktop.TickCount();
  const int gamesBefore = browser->site->gamesFinished();

  // Play Hint finishes within this call. It brings the browser back, spends at least 500 ms of
  // simulated time and clicks once without finishing a game; it ends with both flags off and the
  // monitor reading at 100 ms.
  dlg->OnCommand(kIdPlayHint);
  EXPECT_EQ(desktop.ForegroundWindow(), browser->window);
  EXPECT_GE(desktop.TickCount() - start, 500u);
  EXPECT_EQ(LeftPresses(sentBefore), 1);
  EXPECT_EQ(browser->site->gamesFinished(), gamesBefore);
  EXPECT_FALSE(app.flags.autoPlayOn);
  EXPECT_FALSE(app.flags.playHintActive);
  EXPECT_TRUE(dlg->readyToAct);
  EXPECT_TRUE(dlg->readyToRead);
  EXPECT_EQ(timers.PeriodOf(kTimerMonitor), 100u);
}

// AutoPlay pressed while a Play Hint move waits changes nothing: once or twice, the move ends
// with auto-play wholly off, and the next press starts it as usual.
TEST_F(ControllerAtTable, AutoPlayPressedDuringPlayHintIsIgnored) {
  for (int presses : {1, 2}) {
    SCOPED_TRACE(presses);
    const std::size_t sentBefore = desktop.sentInput.size();
    // The timers fire at 100 and 250 ms, so the AutoPlay presses arrive while Play Hint is still
    // waiting inside its call.
    for (int i = 0; i < presses; ++i)
      desktop.AddTimer(100 + 150 * static_cast<std::uint32_t>(i),
                       [this] { dlg->OnCommand(kIdAutoPlay); });
    dlg->OnCommand(kIdPlayHint);
    EXPECT_EQ(LeftPresses(sentBefore), 1);
    EXPECT_FALSE(app.flags.autoPlayOn);
    EXPECT_FALSE(app.flags.playHintActive);
    EXPECT_EQ(dlg->autoPlayButton.faces, kAutoPlayFaces);
    EXPECT_TRUE(timers.IsRunning(kTimerMonitor));
    for (unsigned id : {kTimerAutoPlay, kTimerClock, kTimerKeepForeground})
      EXPECT_FALSE(timers.IsRunning(id)) << id;
    desktop.Advance(1000);  // the monitor reads on; nothing is clicked
    EXPECT_EQ(LeftPresses(sentBefore), 1);
  }
  // Afterwards an ordinary press switches auto-play on and arms its timer.
  dlg->OnCommand(kIdAutoPlay);
  EXPECT_TRUE(app.flags.autoPlayOn);
  EXPECT_EQ(dlg->autoPlayButton.faces, kStopFaces);
  EXPECT_TRUE(timers.IsRunning(kTimerAutoPlay));
}

TEST_F(ControllerAtTable, CoveredGameComesBackAfterTheGrace) {
  dlg->ToggleAutoPlay();
  // During auto-play, a covering window stays in front for more than 2 s but less than 4 s; then
  // the game is brought back and the grace flag cleared.
  desktop.Advance(600);
  AddWindow("Notepad", "notes", {0, 0, 1000, 800});
  desktop.Advance(2000);
  EXPECT_NE(desktop.ForegroundWindow(), browser->window);
  desktop.Advance(2000);
  EXPECT_EQ(desktop.ForegroundWindow(), browser->window);
  EXPECT_FALSE(dlg->keepForegroundGrace);
}

// A window that keeps the keys it is sent.
class KeyRecorder : public SimWindowContent {
 public:
  void Paint(Image&) override {}
  void OnKey(int virtualKey, bool down) override {
    if (down) keys.push_back(virtualKey);
  }
  std::vector<int> keys;
};

// While one of our own dialogs is in front, the game waits behind it: the user's keys go to the
// dialog however long it stays open. Once it is closed, the game comes back after the grace.
TEST_F(ControllerAtTable, OwnDialogInFrontKeepsTheKeysDuringAutoPlay) {
  dlg->ToggleAutoPlay();
  desktop.Advance(600);
  KeyRecorder options;
  SimWindowSpec spec;
  spec.className = "#32770";
  spec.title = "Program options";
  spec.rect = {300, 200, 700, 600};
  spec.content = &options;
  // The dialog is opened as the program's own window. During auto-play it must keep the foreground
  // for all eight seconds.
  const WindowHandle dialog = window.OpenOwnWindow(spec);
  for (int second = 0; second < 8; ++second) {
    desktop.Advance(1000);
    ASSERT_EQ(desktop.ForegroundWindow(), dialog) << second;
    InputRecord key;
    key.type = kInputKeyboard;
    key.virtualKey = 0x27;  // VK_RIGHT
    // Each key is sent as a down and then an up. KeyRecorder keeps only the downs, so eight
    // presses give eight keys.
    desktop.SendInput(key);
    key.keyFlags = kKeyEventKeyUp;
    desktop.SendInput(key);
  }
  EXPECT_EQ(options.keys.size(), 8u);
  EXPECT_TRUE(app.flags.autoPlayOn);

  // Once the dialog is gone, the game comes back in front within 4 s.
  desktop.DestroyWindow(dialog);
  desktop.Advance(4000);
  EXPECT_EQ(desktop.ForegroundWindow(), browser->window);
}

TEST_F(ControllerAtTable, ClosedBrowserStopsAutoPlay) {
  dlg->ToggleAutoPlay();
  desktop.Advance(1000);
  // Destroying the browser stops auto-play within 500 ms and restarts the monitor, whose next
  // readings show Game Not Found.
  desktop.DestroyWindow(browser->window);
  desktop.Advance(500);
  EXPECT_FALSE(app.flags.autoPlayOn);
  EXPECT_TRUE(timers.IsRunning(kTimerMonitor));
  desktop.Advance(200);
  EXPECT_EQ(dlg->texts[0], "Game Not Found");
}

}  // namespace
