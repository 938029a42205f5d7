/*
 * Runs one practice session. Open copies Corvane.exe into the work folder, starts the practice
 * browser writing record.txt there, then starts Corvane, waiting for each program's top window in
 * turn. The other calls use the process records and window handles that Open fills, so it must
 * succeed first. Auto-play is switched by clicking Corvane's AutoPlay button with real mouse
 * input, and read back from whether the play-hint control is disabled. CloseAll asks both programs
 * to close and ends them by force if they do not; the destructor ends whatever still runs.
 */
#include "tests/win32/driver/play_session.h"

#include <fstream>
#include <sstream>
#include <utility>

#include "res/resource_ids.h"
#include "tests/win32/app/desktop.h"

namespace session {

namespace {

// A process counts as alive when a handle exists and a zero-time wait times out; one never started
// or already exited gives false.
bool Running(const PROCESS_INFORMATION& process) {
  return process.hProcess != nullptr && WaitForSingleObject(process.hProcess, 0) == WAIT_TIMEOUT;
}

// Terminates with exit code 3 if still alive, waits up to 5 s, closes both handles and zeroes the
// struct, so a later call such as the destructor's returns at once.
void EndProcess(PROCESS_INFORMATION& process) {
  if (process.hProcess == nullptr) return;
  if (Running(process)) {
    TerminateProcess(process.hProcess, 3);
    WaitForSingleObject(process.hProcess, 5000);
  }
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  process = {};
}

std::string Folder(const std::string& path) {
  return path.back() == '\\' ? path : path + '\\';
}

}  // namespace

PlaySession::PlaySession(SessionOptions options) : options_(std::move(options)) {}

PlaySession::~PlaySession() {
  EndProcess(corvane_);
  EndProcess(browser_);
}

std::string PlaySession::RecordPath() const {
  return Folder(options_.workFolder) + "record.txt";
}

std::string PlaySession::RecordText() const {
  std::ifstream file(RecordPath(), std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

bool PlaySession::Launch(const std::string& commandLine, PROCESS_INFORMATION& process,
                         std::string& error) {
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  std::string line = commandLine;
  // CreateProcessA takes a non-const command-line buffer, hence the copy. The work folder becomes
  // the child's current directory.
  if (!CreateProcessA(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr,
                      options_.workFolder.c_str(), &startup, &process)) {
    error = "cannot start " + commandLine + " (error " + std::to_string(GetLastError()) + ")";
    return false;
  }
  return true;
}

bool PlaySession::Open(std::string& error) {
  CreateDirectoryA(options_.workFolder.c_str(), nullptr);
  const std::string corvane = Folder(options_.workFolder) + "Corvane.exe";
  DeleteFileA((Folder(options_.workFolder) + "Norlith.ini").c_str());
  if (!CopyFileA(options_.corvaneExe.c_str(), corvane.c_str(), FALSE)) {
    error = "cannot copy " + options_.corvaneExe + " to " + corvane;
    return false;
  }
  // With seed 7, browserTopLeft 10,20 and lobbyAfterResults false this gives "P.exe" --record
  // "C:\w\record.txt" --seed 7 --pos 10,20 --no-lobby, each path quoted.
  const std::string browserLine =
      "\"" + options_.practiceExe + "\" --record \"" + RecordPath() + "\" --seed " +
      std::to_string(options_.seed) + " --pos " + std::to_string(options_.browserTopLeft.x) + "," +
      std::to_string(options_.browserTopLeft.y) + (options_.lobbyAfterResults ? "" : " --no-lobby");
  // Corvane is launched only after the browser shows a top window. On a later failure the
  // processes already started keep running until CloseAll or the destructor ends them.
  if (!Launch(browserLine, browser_, error)) return false;
  if (!wintest::WaitFor(
          [&] {
            browserWindow_ = wintest::FindTopWindow(nullptr, nullptr, browser_.dwProcessId);
            return browserWindow_ != nullptr;
          },
          20000)) {
    error = "the practice browser showed no window";
    return false;
  }
  if (!Launch("\"" + corvane + "\"", corvane_, error)) return false;
  if (!wintest::WaitFor(
          [&] {
            corvaneWindow_ = wintest::FindTopWindow(nullptr, nullptr, corvane_.dwProcessId);
            // A top window alone is not enough; it must already hold the AutoPlay control.
            return corvaneWindow_ != nullptr && GetDlgItem(corvaneWindow_, IDC_AUTOPLAY);
          },
          20000)) {
    error = "Corvane showed no main window";
    return false;
  }
  return true;
}

bool PlaySession::AutoPlayOn() const {
  const HWND playHint = GetDlgItem(corvaneWindow_, IDC_PLAY_HINT);
  // A missing window or control reads as off.
  return playHint != nullptr && !IsWindowEnabled(playHint);
}

bool PlaySession::CorvaneRunning() const {
  return Running(corvane_);
}

bool PlaySession::BrowserRunning() const {
  return Running(browser_);
}

bool PlaySession::PressAutoPlay() {
  if (!IsWindow(corvaneWindow_)) return false;
  const RECT button = wintest::ControlRectInClient(corvaneWindow_, IDC_AUTOPLAY);
  // A button at 10,20 to 90,44 in the client area is clicked at client point 50,32.
  wintest::Click(wintest::ClientToScreenPoint(
      corvaneWindow_, {(button.left + button.right) / 2, (button.top + button.bottom) / 2}));
  return true;
}

bool PlaySession::StartAutoPlay(int timeoutMs) {
  const DWORD start = GetTickCount();
  // Unsigned tick subtraction stays correct across a GetTickCount wrap. Each round presses, waits
  // up to 1.5 s, then pauses 1 s, and the limit is checked only between rounds.
  while (GetTickCount() - start < static_cast<DWORD>(timeoutMs)) {
    if (!PressAutoPlay()) return false;
    if (wintest::WaitFor([&] { return AutoPlayOn(); }, 1500)) return true;
    Sleep(1000);  // the table is not located yet
  }
  return false;
}

bool PlaySession::StopAutoPlay(int timeoutMs) {
  if (!AutoPlayOn()) return true;
  // A press can fall inside a click sequence of the assistant, which puts the cursor back.
  const DWORD start = GetTickCount();
  while (GetTickCount() - start < static_cast<DWORD>(timeoutMs)) {
    if (!PressAutoPlay()) return false;
    if (wintest::WaitFor([&] { return !AutoPlayOn(); }, 1500)) return true;
  }
  return false;
}

bool PlaySession::CloseAll(int timeoutMs) {
  if (CorvaneRunning() && IsWindow(corvaneWindow_)) {
    POINT closeBox{};
    if (wintest::FindCaptionButton(corvaneWindow_, HTCLOSE, closeBox)) {
      wintest::Click(closeBox);
    }
    // Corvane gets half the timeout to close through its close box before WM_CLOSE is posted. Both
    // programs then share the other half, after which they are ended by force and false is
    // returned.
    if (!wintest::WaitFor([&] { return !CorvaneRunning(); }, timeoutMs / 2)) {
      PostMessageA(corvaneWindow_, WM_CLOSE, 0, 0);
    }
  }
  if (BrowserRunning() && IsWindow(browserWindow_)) PostMessageA(browserWindow_, WM_CLOSE, 0, 0);
  const bool ended =
      wintest::WaitFor([&] { return !CorvaneRunning() && !BrowserRunning(); }, timeoutMs / 2);
  if (!ended) {
    EndProcess(corvane_);
    EndProcess(browser_);
  }
  return ended;
}

}  // namespace session
