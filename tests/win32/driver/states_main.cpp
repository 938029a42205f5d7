// CorvaneStates.exe: brings Corvane.exe into one state a user meets and keeps it there, so that
// scripts/measure-cpu can measure the process in that state alone.
//
//   CorvaneStates --practice <exe> --corvane <exe> --work <folder> --state <name> [--seconds N]
//                 [--games N] [--goal N] [--seed N]
//
// States: no-game (no browser open), lobby, bid, bid-no-hint (AlwaysHint off), others (the
// computer seats to play), turn (our card to play, the hint marker blinking) - each reached by
// auto-play on a practice site told to hold it, then monitored after Stop - and auto-play.
// "--state games" plays N games in a row through the lobby instead (for the memory figures).
// Lines for the caller: "@measure <state> start" and "@measure <state> end" around the measured
// time; "@game <n> gdi=<count> user=<count>" after each game of a games run, once the site has
// gone on through its lobby and dealt the next game (-1: the system does not answer). After each
// of these lines nothing moves until the caller has read the process's figures and written the
// file "sampled" into the work folder (at most 120 s), so a slow caller still finds the process
// as the line left it. Exit code: 0 done, 1 the state was not reached or a program ended, 2 bad
// options.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "tests/win32/support/desktop.h"
#include "tests/win32/support/play_session.h"
#include "tests/win32/support/record_summary.h"

namespace {

struct Options {
  session::SessionOptions session;
  std::string state;
  int seconds = 30;
  int games = 10;
};

bool ParseArgs(int argc, char** argv, Options& o) {
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string name = argv[i];
    const std::string value = argv[i + 1];
    if (name == "--practice") {
      o.session.practiceExe = wintest::WindowsPath(value);
    } else if (name == "--corvane") {
      o.session.corvaneExe = wintest::WindowsPath(value);
    } else if (name == "--work") {
      o.session.workFolder = wintest::WindowsPath(value);
    } else if (name == "--state") {
      o.state = value;
    } else if (name == "--seconds" || name == "--games" || name == "--goal" || name == "--seed") {
      const int number = std::atoi(value.c_str());
      if (number <= 0) return false;
      if (name == "--seconds") o.seconds = number;
      if (name == "--games") o.games = number;
      if (name == "--goal") o.session.goal = number;
      if (name == "--seed") o.session.seed = static_cast<unsigned>(number);
    } else {
      return false;
    }
  }
  return argc % 2 == 1 && !o.session.practiceExe.empty() && !o.session.corvaneExe.empty() &&
         !o.session.workFolder.empty() && !o.state.empty();
}

void Say(const std::string& line) {
  std::printf("%s\n", line.c_str());
  std::fflush(stdout);
}

// A line the caller samples the process on. Returns once the caller has written its file (removed
// again for the next line), or after 120 s when the caller is gone.
void Report(const Options& o, const std::string& line) {
  const std::string answer = o.session.workFolder + "\\sampled";
  Say(line);
  wintest::WaitFor([&] { return GetFileAttributesA(answer.c_str()) != INVALID_FILE_ATTRIBUTES; },
                   120000);
  DeleteFileA(answer.c_str());
}

void Measure(const Options& o) {
  // The user's hand rests on the empty desktop, off both programs (over a window's edge, wine's
  // own pointer tracking keeps both processes busy).
  wintest::MoveMouse({GetSystemMetrics(SM_CXSCREEN) - 20, GetSystemMetrics(SM_CYSCREEN) - 20});
  Sleep(1000);
  Report(o, "@measure " + o.state + " start");
  Sleep(static_cast<DWORD>(o.seconds) * 1000);
  Report(o, "@measure " + o.state + " end");
}

int GuiObjects(DWORD processId, DWORD kind) {
  const HANDLE process = OpenProcess(PROCESS_QUERY_INFORMATION, FALSE, processId);
  if (process == nullptr) return -1;
  const DWORD count = GetGuiResources(process, kind);
  CloseHandle(process);
  return count == 0 ? -1 : static_cast<int>(count);  // 0: not answered (a window has some)
}

int NoGame(const Options& o) {
  CreateDirectoryA(o.session.workFolder.c_str(), nullptr);
  wintest::CorvaneSession corvane(o.session.corvaneExe, o.session.workFolder, "");
  std::string error;
  if (!corvane.Start(&error)) {
    Say("cannot start Corvane: " + error);
    return 1;
  }
  Sleep(3000);  // past the start-up
  Measure(o);
  corvane.Close(10000);
  return 0;
}

// Plays games in a row through the lobby and reports after each, counted once the next game is
// dealt: a game's end pages and the lobby belong to it.
int Games(session::PlaySession& play, const Options& o) {
  int reported = 0;
  const DWORD start = GetTickCount();
  while (reported < o.games) {
    Sleep(500);
    if (!play.CorvaneRunning() || !play.BrowserRunning() || !play.AutoPlayOn()) {
      Say("auto-play stopped after " + std::to_string(reported) + " game(s)");
      return 1;
    }
    if (GetTickCount() - start > static_cast<DWORD>(o.games + 1) * 300000) {
      Say("time ran out after " + std::to_string(reported) + " game(s)");
      return 1;
    }
    const int ended = session::SummariseRecord(practice::ParseRecord(play.RecordText())).gamesEnded;
    while (reported < ended && reported < o.games) {
      ++reported;
      const DWORD id = play.corvane().ProcessId();
      Report(o, "@game " + std::to_string(reported) + " gdi=" + std::to_string(GuiObjects(id, 0)) +
                    " user=" + std::to_string(GuiObjects(id, 1)));
    }
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  if (!ParseArgs(argc, argv, o)) {
    std::fprintf(stderr,
                 "usage: CorvaneStates --practice <exe> --corvane <exe> --work <folder> "
                 "--state <name> [--seconds N] [--games N] [--goal N] [--seed N]\n");
    return 2;
  }
  if (o.state == "no-game") return NoGame(o);

  const bool held = o.state != "auto-play" && o.state != "games";
  if (held) o.session.hold = o.state == "bid-no-hint" ? "bid" : o.state;
  if (o.state == "bid-no-hint") o.session.settings = "[GENERAL]\r\nAlwaysHint:=0\r\n";
  session::PlaySession play(o.session);
  std::string error;
  if (!play.Open(error)) {
    Say("cannot start the session: " + error);
    return 1;
  }
  if (!play.StartAutoPlay(60000)) {
    Say("AutoPlay did not start");
    return 1;
  }
  int status = 0;
  if (o.state == "games") {
    status = Games(play, o);
  } else if (held) {
    // Auto-play takes the site there; the user then stops it and watches.
    if (!wintest::WaitFor([&] { return play.browser().CountOf(practice::record::kHold) > 0; },
                          300000)) {
      Say("the site did not reach the state " + o.state);
      return 1;
    }
    play.StopAutoPlay(10000);
    Sleep(3000);
    Measure(o);
  } else {
    Sleep(3000);
    Measure(o);
  }
  play.StopAutoPlay(10000);
  play.CloseAll(10000);
  return status;
}
