/*
 * Win32 versions of the timer, clock and support-library ports, plus the shell port, whose methods
 * are defined in win_shell.cpp. The timers and the shell act on the window given to Bind, so Bind
 * must come before their other calls.
 */
#pragma once

#include <cstdint>
#include <ctime>

#include "app/ports/shell.h"
#include "app/ports/support_library.h"
#include "app/ports/wall_clock.h"
#include "app/ports/window_timers.h"
#include "app/win32/support/support_library.h"
#include "platform/win32/ports/handles.h"
#include "platform/win32/windows_api.h"

// The main window's timers: SetTimer / KillTimer on its window, WM_TIMER to its OnTimer.
class WinWindowTimers : public WindowTimers {
 public:
  void Bind(HWND window) { window_ = window; }
  void SetTimer(unsigned id, std::uint32_t ms) override { ::SetTimer(window_, id, ms, nullptr); }
  void KillTimer(unsigned id) override { ::KillTimer(window_, id); }

 private:
  HWND window_ = nullptr;
};

class WinWallClock : public WallClock {
 public:
  // Seconds since the Unix epoch, from time(nullptr).
  std::int64_t UnixSeconds() override { return static_cast<std::int64_t>(std::time(nullptr)); }
  // The local clock reading is converted through FILETIME, so the count starts at FILETIME's
  // epoch, not the Unix one, and includes the local offset.
  std::int64_t LocalSeconds() override {
    SYSTEMTIME local{};
    GetLocalTime(&local);
    FILETIME asFile{};
    SystemTimeToFileTime(&local, &asFile);
    ULARGE_INTEGER ticks{};
    ticks.LowPart = asFile.dwLowDateTime;
    ticks.HighPart = asFile.dwHighDateTime;
    return static_cast<std::int64_t>(ticks.QuadPart / 10'000'000);  // 100 ns units
  }
};

class WinSupportLibrary : public SupportLibrary {
 public:
  void HelpFile() override { support::HelpFile(); }
  void Forum() override { support::Forum(); }
  void RequestAFeature() override { support::RequestAFeature(); }
  // The portable handle is turned back into an HWND for the bug report's picture.
  void BugReport(const std::string& tag, WindowHandle gameWindow) override {
    support::BugReport(tag.c_str(), ToHwnd(gameWindow));
  }
};

// Web pages, the tray icon and its menu, sounds.
class WinShell : public Shell {
 public:
  void Bind(HWND window) { window_ = window; }
  void OpenPage(const std::string& address) override;
  void AddTrayIcon(const TrayIconData& icon) override;
  void DeleteTrayIcon(const TrayIconData& icon) override;
  void PlaySoundAsync(const std::string& path) override;
  int TrackTrayMenu(Point screenPoint) override;

 private:
  NOTIFYICONDATAA Describe(const TrayIconData& icon) const;
  HWND window_ = nullptr;
};
