/*
 * Runs the practice browser and Corvane side by side from one work folder. Open builds the
 * browser's command options from SessionOptions, starts it, waits corvaneDelayMs and then starts
 * Corvane. StartAutoPlay and StopAutoPlay click the AutoPlay control with real input and read the
 * state from whether the play hint control is disabled. CloseAll closes both and force-ends both
 * if either one fails.
 */
#include "tests/win32/support/play_session.h"

#include <utility>

#include "res/resource_ids.h"
#include "tests/win32/support/desktop.h"

namespace session {

namespace {

std::string Folder(const std::string& path) {
  return path.back() == '\\' ? path : path + '\\';
}

}  // namespace

// options_ is declared before browser_ and corvane_, so it is moved in before their initialisers
// read it. Reordering the members would make them read a moved-from value.
PlaySession::PlaySession(SessionOptions options)
    : options_(std::move(options)),
      browser_(options_.practiceExe, Folder(options_.workFolder) + "record.txt"),
      corvane_(options_.corvaneExe, options_.workFolder, options_.settings) {}

PlaySession::~PlaySession() {
  corvane_.End();
  browser_.End();
}

std::string PlaySession::RecordPath() const {
  return browser_.RecordPath();
}

std::string PlaySession::RecordText() const {
  return browser_.RecordText();
}

bool PlaySession::Open(std::string& error) {
  CreateDirectoryA(options_.workFolder.c_str(), nullptr);
  // Example: seed 18, goal 100, position {300, 30}, with no hold or extra options, gives "--seed
  // 18 --goal 100 --pos 300,30".
  const std::string browserOptions =
      "--seed " + std::to_string(options_.seed) + " --goal " + std::to_string(options_.goal) +
      " --pos " + std::to_string(options_.browserTopLeft.x) + "," +
      std::to_string(options_.browserTopLeft.y) +
      (options_.hold.empty() ? "" : " --hold " + options_.hold) +
      (options_.browserOptions.empty() ? "" : " " + options_.browserOptions);
  if (!browser_.Start(browserOptions, &error)) return false;
  Sleep(static_cast<DWORD>(options_.corvaneDelayMs));
  return corvane_.Start(&error);
}

bool PlaySession::AutoPlayOn() const {
  const HWND playHint = GetDlgItem(corvaneWindow(), IDC_PLAY_HINT);
  return playHint != nullptr && !IsWindowEnabled(playHint);
}

bool PlaySession::CorvaneRunning() const {
  return corvane_.Running();
}

bool PlaySession::BrowserRunning() const {
  return browser_.Running();
}

bool PlaySession::PressAutoPlay() {
  if (!IsWindow(corvaneWindow())) return false;
  wintest::ClickControl(corvaneWindow(), IDC_AUTOPLAY);
  return true;
}

bool PlaySession::StartAutoPlay(int timeoutMs) {
  const DWORD start = GetTickCount();
  // Unsigned subtraction stays correct across a GetTickCount wrap.
  while (GetTickCount() - start < static_cast<DWORD>(timeoutMs)) {
    if (!PressAutoPlay()) return false;
    if (wintest::WaitFor([&] { return AutoPlayOn(); }, 1500)) return true;
    // Waits a second before pressing again, which bounds the number of presses.
    Sleep(1000);  // the table is not located yet
  }
  return false;
}

bool PlaySession::StopAutoPlay(int timeoutMs) {
  // Already off counts as stopped, without a press.
  if (!AutoPlayOn()) return true;
  // A press can fall inside a click sequence of the assistant, which puts the cursor back.
  const DWORD start = GetTickCount();
  while (GetTickCount() - start < static_cast<DWORD>(timeoutMs)) {
    if (!PressAutoPlay()) return false;
    // Presses again at once after a failed 1.5 s wait, with no sleep.
    if (wintest::WaitFor([&] { return !AutoPlayOn(); }, 1500)) return true;
  }
  return false;
}

bool PlaySession::CloseAll(int timeoutMs) {
  const bool corvaneClosed = corvane_.Close(timeoutMs);
  // The browser gets half the budget given to Corvane.
  const bool browserClosed = browser_.Close(timeoutMs / 2);
  // If either close failed, both are terminated, so nothing outlives the session.
  if (!corvaneClosed || !browserClosed) {
    corvane_.End();
    browser_.End();
  }
  return corvaneClosed && browserClosed;
}

}  // namespace session
