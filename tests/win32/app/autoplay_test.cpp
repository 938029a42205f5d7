// Corvane beside the practice site: it watches the table, and a click on AutoPlay plays whole
// games until the user clicks Stop. Also measures what watching and playing cost.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "practice/game_record.h"
#include "tests/win32/app/corvane_session.h"
#include "tests/win32/app/desktop.h"
#include "tests/win32/app/practice_browser.h"

using namespace wintest;

namespace {

constexpr int kAutoPlay = 1003;

struct CaptureStats {
  double captures = 0, cpuSeconds = 0, wallSeconds = 0;
};

CaptureStats ReadCaptureStats(const std::string& path) {
  CaptureStats stats;
  std::ifstream file(path);
  std::string key;
  double value = 0;
  while (file >> key >> value) {
    if (key == "captures") stats.captures = value;
    if (key == "capture_cpu_seconds") stats.cpuSeconds = value;
    if (key == "capture_wall_seconds") stats.wallSeconds = value;
  }
  return stats;
}

POINT ButtonCentre(HWND main, int control) {
  RECT r = ControlRectInClient(main, control);
  return ClientToScreenPoint(main, {(r.left + r.right) / 2, (r.top + r.bottom) / 2});
}

TEST(AutoPlay, PlaysAWholeGameOnThePracticeSiteUntilStopped) {
  const std::string folder = ArtifactsFolder() + "corvane-autoplay\\";
  const std::string statsPath = folder + "capture-stats.txt";
  SetEnvironmentVariableA("CORVANE_CAPTURE_STATS", statsPath.c_str());
  PracticeBrowser browser(ArtifactsFolder() + "autoplay-record.txt", {20, 60});
  ASSERT_TRUE(browser.Start());
  CorvaneSession corvane(WindowsPath(CORVANE_MEASURED_EXE), folder,
                         "[GENERAL]\r\nAlwaysOnTop:=0\r\n");
  ASSERT_TRUE(corvane.Start());
  HWND main = corvane.Window();
  // Beside the game window, as a user would place it.
  SetWindowPos(main, nullptr, 1000, 40, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  Sleep(3000);  // the browser found, resized and its zoom reset

  // Watching the table.
  const ProcessUsage watchStart = corvane.Usage();
  Sleep(60000);
  const ProcessUsage watchEnd = corvane.Usage();
  SaveScreenshot("monitoring-practice-table");

  // AutoPlay, a real click; then a whole game.
  Click(ButtonCentre(main, kAutoPlay));
  const DWORD playStart = GetTickCount();
  const ProcessUsage playStartUsage = corvane.Usage();
  bool screenshotTaken = false;
  const bool gameEnded = WaitFor(
      [&] {
        if (!screenshotTaken && GetTickCount() - playStart > 20000) {
          SaveScreenshot("autoplay-running");
          screenshotTaken = true;
        }
        return browser.CountOf(practice::record::kGameEnd) >= 1;
      },
      600000);
  const ProcessUsage playEndUsage = corvane.Usage();
  const double playSeconds = (GetTickCount() - playStart) / 1000.0;
  SaveScreenshot("autoplay-game-over");
  EXPECT_TRUE(gameEnded);
  EXPECT_GE(browser.CountOf(practice::record::kPlay), 13);

  // Stop: the AutoPlay face comes back.
  Click(ButtonCentre(main, kAutoPlay));
  MoveMouse(ClientToScreenPoint(main, {120, 300}));
  EXPECT_TRUE(WaitFor(
      [&] {
        RECT r = ControlRectInClient(main, kAutoPlay);
        return corvane.ClientPicture(r) == corvane.Bitmap(150);
      },
      5000));
  SaveScreenshot("autoplay-stopped");

  // Every move the site took was legal.
  for (const auto& entry : browser.Record().entries) {
    if (entry.kind == practice::record::kPlay || entry.kind == practice::record::kBid) {
      EXPECT_EQ(entry.Int("legal").value_or(0), 1) << practice::FormatRecordLine(entry);
    }
  }

  // Closing ends the program; the capture totals are written on the way out.
  POINT close{};
  ASSERT_TRUE(FindCaptionButton(main, HTCLOSE, close));
  Click(close);
  ASSERT_TRUE(corvane.WaitForExit(5000));
  const CaptureStats stats = ReadCaptureStats(statsPath);

  const double watchCpu = watchEnd.cpuSeconds - watchStart.cpuSeconds;
  const double playCpu = playEndUsage.cpuSeconds - playStartUsage.cpuSeconds;
  std::printf("MEASURE monitoring 60 s: cpu %.2f s (%.1f %% of one core)\n", watchCpu,
              watchCpu / 60 * 100);
  std::printf("MEASURE auto-play %.0f s: cpu %.2f s (%.1f %% of one core)\n", playSeconds, playCpu,
              playCpu / playSeconds * 100);
  std::printf(
      "MEASURE whole run: %.0f captures, %.2f s cpu inside the capture call (%.2f s wall)\n",
      stats.captures, stats.cpuSeconds, stats.wallSeconds);
  std::printf("MEASURE working set %.1f MB (after 60 s watching: %.1f MB)\n",
              playEndUsage.workingSetMb, watchEnd.workingSetMb);
}

}  // namespace
