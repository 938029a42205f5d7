#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/main_window/display_sink.h"
#include "app/main_window/main_window_ids.h"
#include "app/main_window/ostrel_app.h"
#include "app/main_window/settings_source.h"
#include "app/main_window/skin_dialog.h"
#include "app/ports/app_ports.h"
#include "model/engine.h"
#include "platform/platform.h"
#include "screen/game_screen.h"

// Where the iconic window's paint draws the window icon.
struct IconPaint {
  bool iconic = false;  // false: the skin paints the window
  Point iconAt;
};

// The main window: start-up, the monitoring and auto-play controller, statistics, the tray,
// the menus and the views. Every handler is a plain method that the window side calls.
class COstrelDlg : public CSkinDialog {
 public:
  COstrelDlg(COstrelApp& app, Platform& platform, AppPorts& ports, DisplaySink& display,
             SettingsSource& settingsSource);
  ~COstrelDlg() override = default;

  // ---- Start-up and close (ostrel_dlg_startup.cpp).
  bool OnInitDialog() override;
  void OnClose();
  void LoadSettings();

  // ---- Messages and commands.
  // A WM_COMMAND of a button or a menu item; false when the main window does not handle it.
  bool OnCommand(int id);
  void OnTimer(unsigned id);

  // ---- Controller (ostrel_dlg_controller.cpp).
  void MonitorStep();
  void AutoPlayStep();
  void OnShowHint();
  void OnPlayHint();
  void ToggleAutoPlay();
  void StartPlayTimeTimer();

  // ---- Statistics, tray and commands (ostrel_dlg_commands.cpp).
  void UpdateStatistics(std::string status);
  void OnSysCommand(unsigned commandId);
  int OnTrayNotify(unsigned iconId, unsigned mouseMessage);
  void OnTrayRestore();
  void OnProgramOptions();
  void OnAbout();
  void OnBugReport();
  void OnRoomLobby();

  // ---- Views and mouse (ostrel_dlg_views.cpp).
  void OnCollapse();
  void OnLButtonUp(Point clientPoint);
  void OnRButtonUp(Point clientPoint);
  IconPaint OnPaintIconic(int clientWidth, int clientHeight, int iconWidth, int iconHeight);

  // ---- Parts, in the order they are made.
  Engine engine;
  GameScreen screen;
  DisplaySink& display;

  // ---- Controller state.
  std::int64_t autoPlayStart = 0;  // local seconds when auto-play was last switched on
  bool readyToRead = false;
  bool readyToAct = false;
  bool clockEnabled = false;
  bool keepForegroundGrace = false;
  std::uint32_t holdStartTick = 0;
  bool holdStartTickSet = false;
  Point holdAnchor;

  // ---- Statistics.
  bool gameInProgress = true;
  int gamesPlayed = 0;
  int gamesWon = 0;

  TrayIconData trayIconData;

 private:
  void MonitorPass();
  void AutoPlayPass();
  void KeepForegroundPass();
  void ClockPass();
  void HideToTray();
  void MouseHoldStop();
  void ShowTrayMenu();
  void FitToSkin();
  void FitHighDpi(int dpiSum);

  COstrelApp& app_;
  SettingsValues& settings_;
  RunFlags& flags_;
  Platform& platform_;
  AppPorts& ports_;
  SettingsSource& settingsSource_;
  int displayShortfall_ = 0;  // display height the compact view could not take away
};

// The high-DPI fit of the main window: sizes for a screen with d = LOGPIXELSX + LOGPIXELSY.
struct HighDpiFit {
  bool apply = false;
  int windowWidth = 0;
  int windowHeight = 0;
};
HighDpiFit ComputeHighDpiFit(int dpiSum, int skinWidth, int skinHeight);

// "%H:%M:%S" of an elapsed time in seconds, the hours counted modulo 24.
std::string FormatClock(std::int64_t elapsedSeconds);
