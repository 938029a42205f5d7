#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/ports/modal_dialogs.h"
#include "app/ports/shell.h"
#include "app/ports/support_library.h"
#include "app/ports/wall_clock.h"
#include "app/ports/window_timers.h"
#include "platform/sim/sim_desktop.h"

// The main window's timers on the desktop's virtual clock: each fires every period until it is
// killed, and setting a running id restarts it.
class SimAppTimers : public WindowTimers {
 public:
  SimAppTimers(SimDesktop& desktop, std::function<void(unsigned)> onTimer)
      : desktop_(desktop), onTimer_(std::move(onTimer)) {}
  ~SimAppTimers() override;

  void SetTimer(unsigned id, std::uint32_t ms) override;
  void KillTimer(unsigned id) override;

  bool IsRunning(unsigned id) const { return running_.count(id) != 0; }
  // The period of a running timer, 0 when it does not run.
  std::uint32_t PeriodOf(unsigned id) const;
  std::vector<std::pair<unsigned, std::uint32_t>> sets;  // every SetTimer, in order

 private:
  struct Running {
    int desktopId;
    std::uint32_t ms;
  };
  SimDesktop& desktop_;
  std::function<void(unsigned)> onTimer_;
  std::map<unsigned, Running> running_;
};

// The shell, recorded.
class SimAppShell : public Shell {
 public:
  void OpenPage(const std::string& address) override { pages.push_back(address); }
  void AddTrayIcon(const TrayIconData& icon) override;
  void DeleteTrayIcon(const TrayIconData& icon) override;
  void PlaySoundAsync(const std::string& path) override { sounds.push_back(path); }
  int TrackTrayMenu(Point screenPoint) override;

  std::vector<std::string> pages;
  std::vector<std::string> sounds;
  bool trayIconShown = false;
  int trayIconDeletes = 0;
  std::vector<Point> trayMenus;  // where the tray menu was opened
  int trayMenuAnswer = 0;        // the command the user picks there
};

// The modal dialogs and the support library, recorded; each runs a test's hook while "open".
class SimAppDialogs : public ModalDialogs, public SupportLibrary {
 public:
  bool RunProgramOptions() override;
  void RunAbout() override { ++aboutRuns; }
  void HelpFile() override { supportCalls.push_back("HelpFile"); }
  void Forum() override { supportCalls.push_back("Forum"); }
  void RequestAFeature() override { supportCalls.push_back("RequestAFeature"); }
  void BugReport(const std::string& tag, WindowHandle gameWindow) override;

  bool optionsAnswer = false;          // true: OK
  std::function<void()> whileOptions;  // e.g. writes the settings
  std::function<void()> whileBugReport;
  int optionsRuns = 0;
  int aboutRuns = 0;
  std::vector<std::string> supportCalls;  // BugReport as "BugReport(tag)"
  WindowHandle bugReportWindow = 0;
};

// Local time moving with the desktop's virtual clock from a fixed start.
class SimWallClock : public WallClock {
 public:
  explicit SimWallClock(SimDesktop& desktop, std::int64_t startSeconds = 1'700'000'000)
      : desktop_(desktop), startSeconds_(startSeconds), lastTick_(desktop.TickCount()) {}
  std::int64_t UnixSeconds() override { return LocalSeconds(); }
  std::int64_t LocalSeconds() override;

 private:
  SimDesktop& desktop_;
  std::int64_t startSeconds_;
  std::uint32_t lastTick_;
  std::uint64_t elapsedMs_ = 0;
};
