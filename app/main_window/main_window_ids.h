#pragma once

// Control, command and timer ids of the main window.

// Controls of dialog 102.
constexpr int kIdAutoPlay = 1003;
constexpr int kIdShowHint = 1004;
constexpr int kIdPlayHint = 1005;
constexpr int kIdCollapse = 1006;
constexpr int kIdDisplay = 1009;

// Menu commands.
constexpr int kCmdProgramOptions = 32771;
constexpr int kCmdRequestFeature = 32772;
constexpr int kCmdAbout = 32774;
constexpr int kCmdWebsite = 32775;
constexpr int kCmdBugReport = 32777;
constexpr int kCmdRoomLobby = 32778;
constexpr int kCmdInstructions = 32781;
constexpr int kCmdTrayRestore = 32789;
constexpr int kCmdTrayOptions = 32791;
constexpr int kCmdAppExit = 57665;
constexpr int kCmdHelp = 57670;  // F1

// Timers.
constexpr unsigned kTimerHideToTray = 103;
constexpr unsigned kTimerMonitor = 104;
constexpr unsigned kTimerAutoPlay = 105;
constexpr unsigned kTimerPlayTime = 106;
constexpr unsigned kTimerClock = 107;
constexpr unsigned kTimerClockEnable = 108;
constexpr unsigned kTimerKeepForeground = 109;

// Window messages and values the handlers take.
constexpr unsigned kScMinimize = 0xF020;
constexpr unsigned kWmTrayNotify = 0x419;
constexpr unsigned kWmRButtonDown = 0x204;
constexpr unsigned kWmLButtonDblClk = 0x203;
constexpr unsigned kWmContextMenu = 0x7B;

// Bitmaps.
constexpr int kSkinBitmap = 156;
constexpr int kWindowIcon = 128;
