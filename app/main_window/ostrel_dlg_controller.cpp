/*
 * Runs the timer-driven controller. While auto-play is off, the monitor reads the table every 100
 * ms; while it is on, auto-play reads, decides and clicks at the PlaySpeed interval. Most timer
 * handlers kill their timer on entry and set it again at the end. readyToRead and readyToAct mark
 * that no reading or clicking is under way, and the hint commands and auto-play check both.
 * Further timers end the play time, show the clock and bring the game window back to the front.
 */
#include <cstdio>

#include "app/main_window/ostrel_dlg.h"
#include "screen/toolkit/utilities.h"

namespace {

constexpr std::uint32_t kMonitorMs = 100;
constexpr std::uint32_t kFirstAutoPlayMs = 250;
constexpr std::uint32_t kClockMs = 1000;
constexpr std::uint32_t kKeepForegroundMs = 500;
constexpr std::uint32_t kKeepForegroundGraceMs = 3000;
constexpr std::uint32_t kHoldStopMs = 3000;
constexpr float kHoldWanderPixels = 15.0f;

}  // namespace

// Folds any count into one day, negatives included. For example, -5 gives 86395, shown as
// 23:59:55, and 90061 gives 3661, shown as 01:01:01.
std::string FormatClock(std::int64_t elapsedSeconds) {
  const std::int64_t ofDay = ((elapsedSeconds % 86400) + 86400) % 86400;
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d:%02d", static_cast<int>(ofDay / 3600),
                static_cast<int>(ofDay / 60 % 60), static_cast<int>(ofDay % 60));
  return text;
}

// The play-time and clock-enable timers are one-shot, since their handlers kill the timer first.
// Ending the play time clears AlwaysPlayAgain, so auto-play stops at the next reading where
// position 13 or 14 shows.
void COstrelDlg::OnTimer(unsigned id) {
  switch (id) {
    case kTimerHideToTray:
      HideToTray();
      break;
    case kTimerMonitor:
      MonitorPass();
      break;
    case kTimerAutoPlay:
      AutoPlayPass();
      break;
    case kTimerPlayTime:
      ports_.timers.KillTimer(kTimerPlayTime);
      settings_.AlwaysPlayAgain = false;
      break;
    case kTimerClock:
      ClockPass();
      break;
    case kTimerClockEnable:
      ports_.timers.KillTimer(kTimerClockEnable);
      clockEnabled = true;
      break;
    case kTimerKeepForeground:
      KeepForegroundPass();
      break;
    default:
      break;
  }
}

void COstrelDlg::MonitorPass() {
  // Killed first and set again after every path below, so the next 100 ms count starts only once
  // this pass is over.
  ports_.timers.KillTimer(kTimerMonitor);
  // While the bug-report window is open, nothing is read and no text changes.
  if (platform_.windows.FindWindow("libBRDlg", "Send Bug Report") == 0) {
    // LocateTable is tried only while the table is not found; a missing game window blanks the
    // display.
    if (screen.IsFound() || screen.LocateTable()) {
      MonitorStep();
    } else if (!screen.HasWindow()) {
      display.SetStatus(GameScreen::blankStatus);
      SetText(0, "Game Not Found", true);
    } else if (!screen.IsFound()) {
      display.SetStatus(GameScreen::blankStatus);
      // The lower-case text marks a pending zoom reset in the same searching state.
      SetText(
          0,
          screen.locator.zoomResetPending ? "searching for game area" : "Searching for game area",
          true);
    }
  }
  ports_.timers.SetTimer(kTimerMonitor, kMonitorMs);
}

void COstrelDlg::MonitorStep() {
  // Skips the reading while another one is under way. The hint follows every reading only with
  // AlwaysHint, and the text changes either way.
  if (readyToRead) {
    readyToRead = false;
    const std::string s = screen.ReadScreen();
    UpdateStatistics(s);
    display.SetStatus(s);
    const RegionList v = engine.Decide(s);
    if (settings_.AlwaysHint) display.SetHint(v);
    readyToRead = true;
  }
  SetText(0, "Monitoring game...", true);
}

void COstrelDlg::OnShowHint() {
  // Pauses the monitor so that no reading starts during this one, and shows the hint whatever
  // AlwaysHint says.
  if (!screen.IsFound() || flags_.autoPlayOn || !readyToRead || !readyToAct) return;
  ports_.timers.KillTimer(kTimerMonitor);
  readyToRead = false;
  const std::string s = screen.ReadScreen();
  display.SetStatus(s);
  UpdateStatistics(s);
  display.SetHint(engine.Decide(s));
  readyToRead = true;
  ports_.timers.SetTimer(kTimerMonitor, kMonitorMs);
}

void COstrelDlg::OnPlayHint() {
  if (!screen.IsFound() || flags_.autoPlayOn || !readyToAct || !readyToRead) return;
  ports_.timers.KillTimer(kTimerMonitor);
  readyToAct = false;
  // Set before the reading: a Play Hint reading is always a full one and is never held back.
  flags_.autoPlayOn = true;
  flags_.playHintActive = true;
  if (!screen.IsTableForeground()) screen.ActivateGameWindow();
  // The game window gets 500 ms to come to the front before the reading.
  Wait(platform_.clock, 500);
  const std::string s = screen.ReadScreen();
  display.SetStatus(s);
  UpdateStatistics(s);
  const RegionList v = engine.Decide(s);
  screen.ClickRegions(v);
  flags_.autoPlayOn = false;
  flags_.playHintActive = false;
  readyToAct = true;
  ports_.timers.SetTimer(kTimerMonitor, kMonitorMs);
}

void COstrelDlg::ToggleAutoPlay() {
  // A Play Hint move owns the flags until it ends: a press during its wait would leave auto-play
  // half on when the move clears them. The user presses again afterwards.
  if (flags_.playHintActive) return;
  // Switching on needs the table to be found; switching off always goes through.
  if (!flags_.autoPlayOn && !screen.LocateTable()) return;
  flags_.autoPlayOn = !flags_.autoPlayOn;
  const bool on = flags_.autoPlayOn;
  if (on) {
    // Off the button, so that its hover face does not hide the Stop caption.
    const Point c = platform_.input.GetCursorPos();
    platform_.input.SetCursorPos({c.x, c.y - 25});
  }
  WindowTimers& timers = ports_.timers;
  if (on) {
    timers.KillTimer(kTimerMonitor);
    // The first auto-play pass comes after 250 ms, and later ones at the PlaySpeed interval.
    timers.SetTimer(kTimerAutoPlay, kFirstAutoPlayMs);
    StartPlayTimeTimer();
    autoPlayStart = ports_.wallClock.LocalSeconds();
    timers.SetTimer(kTimerClock, kClockMs);
  } else {
    timers.SetTimer(kTimerMonitor, kMonitorMs);
    timers.KillTimer(kTimerAutoPlay);
    timers.KillTimer(kTimerPlayTime);
    timers.KillTimer(kTimerClock);
  }
  // A play-time limit counts from each switch.
  if (settings_.PlayTime < 6) settings_.AlwaysPlayAgain = true;
  if (on) {
    if (!screen.IsTableForeground()) screen.ActivateGameWindow();
    timers.SetTimer(kTimerKeepForeground, kKeepForegroundMs);
  } else {
    timers.KillTimer(kTimerKeepForeground);
  }
  SetAutoPlayButtonState(on);
}

void COstrelDlg::StartPlayTimeTimer() {
  // A setting t from 0 to 5 picks 1, 2, 4, 8, 16 or 24 hours; for example, t = 2 gives 4 ×
  // 3,600,000 = 14,400,000 ms. A setting of 6 removes the limit, and other values leave the timer
  // as it was.
  static constexpr std::uint32_t kHours[] = {1, 2, 4, 8, 16, 24};
  const int t = settings_.PlayTime;
  if (t >= 0 && t <= 5) {
    ports_.timers.SetTimer(kTimerPlayTime, kHours[t] * 3'600'000u);
  } else if (t == 6) {
    ports_.timers.KillTimer(kTimerPlayTime);
  }
}

void COstrelDlg::ClockPass() {
  // The clock shows only after the clock-enable timer has fired.
  if (!clockEnabled) return;
  SetText(1, FormatClock(ports_.wallClock.LocalSeconds() - autoPlayStart), true);
}

void COstrelDlg::KeepForegroundPass() {
  ports_.timers.KillTimer(kTimerKeepForeground);
  // Not while the user works in one of our own dialogs: its keys must never reach the game.
  if (!screen.IsTableForeground() && !IsMouseButtonDown(platform_.input, false) &&
      !ports_.window.OwnOtherWindowInFront()) {
    // The first pass that finds the game behind arms a 3 s grace. The game is brought forward only
    // if the next pass, after the grace, still finds it behind.
    if (!keepForegroundGrace) {
      keepForegroundGrace = true;
      ports_.timers.SetTimer(kTimerKeepForeground, kKeepForegroundGraceMs);
      return;
    }
    screen.ActivateGameWindow();
    keepForegroundGrace = false;
  }
  ports_.timers.SetTimer(kTimerKeepForeground, kKeepForegroundMs);
}

void COstrelDlg::AutoPlayPass() {
  ports_.timers.KillTimer(kTimerAutoPlay);
  // A step runs only when both flags are set, while the window check and the hold check run on
  // every pass.
  if (readyToAct && readyToRead) AutoPlayStep();
  if (!screen.HasWindow()) ToggleAutoPlay();  // the browser window has gone
  MouseHoldStop();
  // The pass is re-armed only while auto-play stays on, at PlaySpeed × 100 ms; a speed of 5 gives
  // 500 ms.
  if (flags_.autoPlayOn) {
    ports_.timers.SetTimer(kTimerAutoPlay, static_cast<std::uint32_t>(settings_.PlaySpeed) * 100u);
  }
}

// Stops auto-play when a mouse button has been held within 15 pixels of one point for 3 s, unless
// the cursor is over the AutoPlay button. Releasing the button, or auto-play being off, restarts
// the count, and wandering farther moves the anchor and restarts it too. The count is checked only
// on auto-play passes, and the unsigned difference stays correct across a tick-count wrap.
void COstrelDlg::MouseHoldStop() {
  InputPort& input = platform_.input;
  const std::uint32_t now = platform_.clock.TickCount();
  if (!holdStartTickSet) {
    holdStartTick = now;
    holdStartTickSet = true;
  }
  if (!IsMouseButtonDown(input, false) || !flags_.autoPlayOn) {
    holdStartTick = now;
    return;
  }
  const Point c = input.GetCursorPos();
  if (Distance(holdAnchor.x, holdAnchor.y, c.x, c.y) > kHoldWanderPixels) {
    holdAnchor = c;
    holdStartTick = now;
  }
  if (static_cast<std::uint32_t>(now - holdStartTick) >= kHoldStopMs) {
    const WindowHandle under = platform_.windows.WindowFromPoint(input.GetCursorPos());
    if (under != ports_.window.ControlHandle(kIdAutoPlay)) ToggleAutoPlay();
  }
}

void COstrelDlg::AutoPlayStep() {
  readyToRead = false;
  const std::string s = screen.ReadScreen();
  UpdateStatistics(s);
  display.SetStatus(s);
  SetText(0, "Playing...", true);
  // With AlwaysPlayAgain off, a reading where position 14 or 13 shows switches auto-play off
  // instead of acting.
  if (!settings_.AlwaysPlayAgain && (s[14] == 'X' || s[13] == 'X')) {
    ToggleAutoPlay();
    readyToRead = true;
    return;
  }
  readyToAct = false;
  const RegionList v = engine.Decide(s);
  // readyToAct takes the clicks' result, so after a false result no later pass steps until the
  // flag is set again.
  readyToAct = screen.ClickRegions(v);
  readyToRead = true;
}
