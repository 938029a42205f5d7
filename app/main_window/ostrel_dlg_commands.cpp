/*
 * Keeps the games-played and games-won counts, hides the window to the tray and brings it back,
 * and runs the options, about, lobby and bug-report commands through the ports.
 */
#include <cstdio>

#include "app/main_window/ostrel_dlg.h"

namespace {

constexpr const char* kSpadesPage = "https://www.kavro-games.net/games/spades";

}  // namespace

void COstrelDlg::UpdateStatistics(std::string s) {
  // While position 14 or 37 shows, no start is looked for, and a start (34 or 41) counts only with
  // the table in front. gameInProgress starts true, so the first play-again after launch is
  // counted.
  if (s[14] == 'X' || s[37] == 'X') {
    // A game end counts once: at the first play-again button after a start was seen.
    if (gameInProgress && s[14] == 'X') {
      gameInProgress = false;
      ++gamesPlayed;
      if (screen.IsGameWon()) ++gamesWon;
      SetText(2, "Games: " + std::to_string(gamesPlayed), true);
      SetText(3, "Won: " + std::to_string(gamesWon), true);
    }
  } else if (!gameInProgress && screen.IsTableForeground() && (s[34] == 'X' || s[41] == 'X')) {
    gameInProgress = true;
  }
}

void COstrelDlg::OnSysCommand(unsigned commandId) {
  // The window minimises as usual first; it goes to the tray a moment later.
  if (commandId == kScMinimize && settings_.MinimizeToTray) {
    // HideToTray kills this timer, so it fires only once.
    ports_.timers.SetTimer(kTimerHideToTray, 100);
  }
}

void COstrelDlg::HideToTray() {
  ports_.timers.KillTimer(kTimerHideToTray);
  ports_.window.Show(ShowCommand::kHide);
  ports_.shell.AddTrayIcon(trayIconData);
}

int COstrelDlg::OnTrayNotify(unsigned iconId, unsigned mouseMessage) {
  // Notifications for other icons are ignored, and every path answers 0.
  if (iconId != trayIconData.id) return 0;
  if (mouseMessage == kWmRButtonDown || mouseMessage == kWmContextMenu) {
    ShowTrayMenu();
  } else if (mouseMessage == kWmLButtonDblClk) {
    ports_.window.Show(ShowCommand::kRestore);
    ports_.shell.DeleteTrayIcon(trayIconData);
    ports_.window.SetForeground();
  }
  return 0;
}

void COstrelDlg::ShowTrayMenu() {
  const Point cursor = platform_.input.GetCursorPos();
  ports_.window.SetForeground();
  // A command of 0 means the menu closed without a choice.
  const int command = ports_.shell.TrackTrayMenu(cursor);
  if (command != 0) OnCommand(command);
}

void COstrelDlg::OnTrayRestore() {
  ports_.window.Show(ShowCommand::kRestore);
  ports_.shell.DeleteTrayIcon(trayIconData);
}

void COstrelDlg::OnProgramOptions() {
  // Settings reload only when the dialog is accepted, and topmost then follows the reloaded value.
  if (!ports_.dialogs.RunProgramOptions()) return;
  LoadSettings();
  ports_.window.SetTopmost(settings_.AlwaysOnTop);
}

void COstrelDlg::OnAbout() {
  ports_.dialogs.RunAbout();
}

void COstrelDlg::OnRoomLobby() {
  ports_.shell.OpenPage(kSpadesPage);
}

void COstrelDlg::OnBugReport() {
  // For a layout mode other than 0, status text 3 carries the mode and anchor while the report
  // runs; it is blanked afterwards.
  if (screen.layoutMode != 0) {
    const Point anchor = screen.GetAnchor();
    char text[64];
    std::snprintf(text, sizeof text, "Screen: %d:%d,%d", screen.layoutMode, anchor.x, anchor.y);
    SetText(3, text, true);
  }
  ports_.support.BugReport("hlpmenu", screen.window);
  SetText(3, " ", true);
}
