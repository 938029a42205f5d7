/*
 * Runs the practice browser as a child process that writes a record file, and reads that record
 * back. Start builds the command line from the record path and the stored top-left point, launches
 * the process and waits for its window. The destructor asks that window to close and then reaps
 * the process. Record and CountOf reread the file on each call.
 */
#include "tests/win32/app/practice_browser.h"

#include <fstream>
#include <sstream>

#include "tests/win32/app/desktop.h"

namespace wintest {

PracticeBrowser::~PracticeBrowser() {
  // Never started, or CreateProcessA failed: there are no handles to close.
  if (!process_.hProcess) return;
  if (window_ && IsWindow(window_)) PostMessageA(window_, WM_CLOSE, 0, 0);
  // Five seconds to exit after WM_CLOSE, then the process is ended with exit code 1.
  if (WaitForSingleObject(process_.hProcess, 5000) != WAIT_OBJECT_0)
    TerminateProcess(process_.hProcess, 1);
  CloseHandle(process_.hProcess);
  CloseHandle(process_.hThread);
}

bool PracticeBrowser::Start() {
  const std::string exe = WindowsPath(PRACTICE_BROWSER_EXE);
  std::string command = "\"" + exe + "\" --record \"" + record_ + "\" --pos " +
                        std::to_string(at_.x) + "," + std::to_string(at_.y);
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  if (!CreateProcessA(exe.c_str(), command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                      &startup, &process_))
    return false;
  // True once a Chrome_WidgetWin_1 window of the child process shows up within 15 s; window_ holds
  // the last lookup, null on a timeout.
  return WaitFor(
      [&] {
        return (window_ = FindTopWindow("Chrome_WidgetWin_1", nullptr, process_.dwProcessId));
      },
      15000);
}

practice::ParsedRecord PracticeBrowser::Record() const {
  std::ifstream file(record_, std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  return practice::ParseRecord(text.str());
}

int PracticeBrowser::CountOf(const char* kind) const {
  int count = 0;
  // Record parses the whole file again here, so the count covers every line written so far.
  for (const auto& entry : Record().entries) count += entry.kind == kind ? 1 : 0;
  return count;
}

}  // namespace wintest
