/*
 * Implements the simulated ports: timers run on the desktop's virtual clock, while the shell,
 * dialogs and support library only record their calls and return answers a test has set.
 */
#include "app/sim/sim_app_ports.h"

SimAppTimers::~SimAppTimers() {
  // Each desktop timer calls back through this object, so all still running are stopped before it
  // goes.
  for (const auto& [id, timer] : running_) desktop_.KillTimer(timer.desktopId);
}

void SimAppTimers::SetTimer(unsigned id, std::uint32_t ms) {
  // Killing first is what makes setting a running id restart it; sets still records every call,
  // restarts included.
  KillTimer(id);
  sets.emplace_back(id, ms);
  const int desktopId = desktop_.AddTimer(
      ms, [this, id] { onTimer_(id); }, ms);
  running_[id] = {desktopId, ms};
}

void SimAppTimers::KillTimer(unsigned id) {
  auto it = running_.find(id);
  if (it == running_.end()) return;
  desktop_.KillTimer(it->second.desktopId);
  running_.erase(it);
}

std::uint32_t SimAppTimers::PeriodOf(unsigned id) const {
  auto it = running_.find(id);
  return it == running_.end() ? 0 : it->second.ms;
}

void SimAppShell::AddTrayIcon(const TrayIconData& icon) {
  (void)icon;
  trayIconShown = true;
}

void SimAppShell::DeleteTrayIcon(const TrayIconData& icon) {
  (void)icon;
  trayIconShown = false;
  ++trayIconDeletes;
}

int SimAppShell::TrackTrayMenu(Point screenPoint) {
  trayMenus.push_back(screenPoint);
  return trayMenuAnswer;
}

bool SimAppDialogs::RunProgramOptions() {
  ++optionsRuns;
  if (whileOptions) whileOptions();
  return optionsAnswer;
}

void SimAppDialogs::BugReport(const std::string& tag, WindowHandle gameWindow) {
  supportCalls.push_back("BugReport(" + tag + ")");
  bugReportWindow = gameWindow;
  if (whileBugReport) whileBugReport();
}

std::int64_t SimWallClock::LocalSeconds() {
  // Unsigned difference: the tick count may wrap between two calls.
  const std::uint32_t tick = desktop_.TickCount();
  elapsedMs_ += static_cast<std::uint32_t>(tick - lastTick_);
  lastTick_ = tick;
  // Whole seconds only: a start of 1,700,000,000 with 2,500 ms elapsed gives 1,700,000,002, and
  // the remaining 500 ms stay counted in elapsedMs_.
  return startSeconds_ + static_cast<std::int64_t>(elapsedMs_ / 1000);
}
