// CorvaneDriver.exe: plays whole games with Corvane.exe against PracticeBrowser.exe as a user
// would, for the demo. It presses AutoPlay, reports progress from the practice record while
// Corvane plays game after game through the site's lobby, presses Stop after the games, closes
// both programs and writes a summary.
//
//   CorvaneDriver --practice <exe> --corvane <exe> --work <folder> [--games N] [--seed N]
//                 [--goal N] [--speed N] [--timeout seconds] [--summary <file>]
//                 [--monitor-seconds N]
//
// --speed sets Corvane's play speed (1, the fastest, to 10) in its settings file before it
// starts; without it Corvane starts as on a fresh machine.
//
// Paths may be given as the Linux side names them. Lines "@shot <name> <corvane> <browser>" ask
// the caller for a picture of the screen now; each window is given as "left top right bottom".
// Exit code: 0 the games were played cleanly, 1 they were not, 2 nothing could start, 3 time ran
// out.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "tests/win32/support/desktop.h"
#include "tests/win32/support/play_session.h"
#include "tests/win32/support/record_summary.h"

namespace {

struct DriverOptions {
  session::SessionOptions session;
  int games = 2;
  int timeoutSeconds = 1800;
  // Long enough to see Corvane monitoring (and to measure it) before AutoPlay is pressed.
  int monitorSeconds = 10;
  int speed = 0;  // 0: Corvane's own default
  std::string summaryPath;
};

bool ParseArgs(int argc, char** argv, DriverOptions& o) {
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string name = argv[i];
    const std::string value = argv[i + 1];
    if (name == "--practice") {
      o.session.practiceExe = wintest::WindowsPath(value);
    } else if (name == "--corvane") {
      o.session.corvaneExe = wintest::WindowsPath(value);
    } else if (name == "--work") {
      o.session.workFolder = wintest::WindowsPath(value);
    } else if (name == "--summary") {
      o.summaryPath = wintest::WindowsPath(value);
    } else if (name == "--games" || name == "--seed" || name == "--timeout" || name == "--goal" ||
               name == "--monitor-seconds" || name == "--speed") {
      const int number = std::atoi(value.c_str());
      if (number <= 0) return false;
      if (name == "--games") o.games = number;
      if (name == "--seed") o.session.seed = static_cast<unsigned>(number);
      if (name == "--timeout") o.timeoutSeconds = number;
      if (name == "--goal") o.session.goal = number;
      if (name == "--monitor-seconds") o.monitorSeconds = number;
      if (name == "--speed") {
        if (number > 10) return false;
        o.speed = number;
        o.session.settings = "[SPEED]\r\nPlaySpeed:=" + value + "\r\n";
      }
    } else {
      return false;
    }
  }
  return argc % 2 == 1 && !o.session.practiceExe.empty() && !o.session.corvaneExe.empty() &&
         !o.session.workFolder.empty();
}

void Say(const std::string& line) {
  std::printf("%s\n", line.c_str());
  std::fflush(stdout);
}

std::string RectText(HWND window) {
  RECT r{};
  GetWindowRect(window, &r);
  return std::to_string(r.left) + " " + std::to_string(r.top) + " " + std::to_string(r.right) +
         " " + std::to_string(r.bottom);
}

// Asks the caller for a picture and gives it time to take it.
void Shot(const session::PlaySession& play, const char* name) {
  Say("@shot " + std::string(name) + " " + RectText(play.corvaneWindow()) + " " +
      RectText(play.browserWindow()));
  Sleep(800);
}

session::RecordSummary ReadSummary(const session::PlaySession& play) {
  return session::SummariseRecord(practice::ParseRecord(play.RecordText()));
}

}  // namespace

int main(int argc, char** argv) {
  DriverOptions o;
  if (!ParseArgs(argc, argv, o)) {
    std::fprintf(stderr,
                 "usage: CorvaneDriver --practice <exe> --corvane <exe> --work <folder> "
                 "[--games N] [--seed N] [--goal N] [--speed N] [--timeout seconds] "
                 "[--summary <file>] [--monitor-seconds N]\n");
    return 2;
  }
  const DWORD start = GetTickCount();
  auto elapsed = [&] { return static_cast<int>((GetTickCount() - start) / 1000); };
  auto outOfTime = [&] { return elapsed() >= o.timeoutSeconds; };

  session::PlaySession play(o.session);
  std::string error;
  if (!play.Open(error)) {
    Say("cannot start the session: " + error);
    return 2;
  }
  Say("Corvane and the practice browser are open; Corvane monitors the table");
  Sleep(static_cast<DWORD>(o.monitorSeconds) * 1000);
  Shot(play, "1-monitoring");
  Say("pressing AutoPlay");
  if (!play.StartAutoPlay(60000)) {
    Say("AutoPlay did not start: Corvane did not locate the table within a minute");
    Shot(play, "autoplay-refused");
    return 2;
  }
  Say("auto-play is on");

  std::string verdict;
  int status = 0;
  bool shotPlaying = false;
  bool shotGameOver = false;
  bool shotLobby = false;
  std::string lastLine;
  DWORD lastPrint = 0;
  for (;;) {
    Sleep(250);
    const session::RecordSummary s = ReadSummary(play);
    const std::string line = session::ProgressLine(s, elapsed());
    if (line != lastLine && GetTickCount() - lastPrint >= 5000) {
      Say(line);
      lastLine = line;
      lastPrint = GetTickCount();
    }
    if (!shotPlaying && s.gamesStarted >= 1 && s.trickInHand >= 5) {
      Shot(play, "2-playing");
      shotPlaying = true;
    }
    if (!shotGameOver && s.gamesEnded >= 1) {
      Sleep(700);  // the game-over dialog is drawn
      Shot(play, "3-game-over");
      shotGameOver = true;
    }
    if (!shotLobby && s.page == "lobby") {
      Shot(play, "3-lobby");
      shotLobby = true;
    }
    if (s.gamesEnded >= o.games) break;
    if (!play.CorvaneRunning() || !play.BrowserRunning()) {
      verdict = "a program ended during auto-play";
      status = 1;
      break;
    }
    if (!play.AutoPlayOn()) {
      verdict = "auto-play stopped by itself";
      status = 1;
      break;
    }
    if (outOfTime()) {
      verdict = "time ran out after " + std::to_string(elapsed()) + " s";
      status = 3;
      break;
    }
  }

  if (play.CorvaneRunning()) {
    if (play.StopAutoPlay(10000)) {
      Say("pressed Stop: auto-play is off");
    } else {
      Say("Stop did not switch auto-play off");
      if (status == 0) status = 1;
    }
    Sleep(1000);
    Shot(play, "4-stopped");
  }
  if (!play.CloseAll(10000)) Say("a program did not close by itself and was ended");

  const session::RecordSummary s = ReadSummary(play);
  std::string text = "Corvane demo: " + std::to_string(o.games) + " game(s) asked for" +
                     (o.speed > 0 ? ", play speed " + std::to_string(o.speed) : "") + "\n" +
                     session::SummaryText(s, elapsed());
  if (status == 0 && !s.clean()) status = 1;
  if (!verdict.empty()) text += "stopped early: " + verdict + "\n";
  text += status == 0 ? "result: OK\n" : "result: FAILED\n";
  Say("");
  std::printf("%s", text.c_str());
  std::fflush(stdout);
  if (!o.summaryPath.empty()) std::ofstream(o.summaryPath, std::ios::binary) << text;
  return status;
}
