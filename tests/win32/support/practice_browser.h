#pragma once

#include <string>
#include <vector>

#include "platform/win32/windows_api.h"
#include "practice/game_record.h"

// PracticeBrowser.exe, the stand-in game site, started as a test's fixture with a record file,
// and what a test sees of it: its windows and its record.
namespace wintest {

class PracticeBrowser {
 public:
  // exe: the program (Windows or build-folder path); record: where it writes its record.
  PracticeBrowser(const std::string& exe, std::string recordPath);
  ~PracticeBrowser();  // closes it (WM_CLOSE, then ends it)
  PracticeBrowser(const PracticeBrowser&) = delete;
  PracticeBrowser& operator=(const PracticeBrowser&) = delete;

  // Starts it with further options ("--pos 20,60 --seed 3") and waits for its window; false
  // with a message when it did not start or ended before showing it (bad options).
  bool Start(const std::string& options, std::string* error = nullptr);
  bool Running() const;
  // Asks it to close (its close command) and waits for it to end.
  bool Close(int timeoutMs);
  // Its exit code once it ended within the time, else -1.
  int WaitForExit(int timeoutMs = 10000) const;
  void End();  // terminates the process

  HWND Window() const { return window_; }
  HWND PageArea() const { return pageArea_; }
  DWORD ProcessId() const { return process_.dwProcessId; }
  const std::string& RecordPath() const { return record_; }
  // The record so far (the program flushes every line).
  std::string RecordText() const;
  practice::ParsedRecord Record() const;
  std::vector<practice::RecordEntry> Entries(const char* kind) const;
  int CountOf(const char* kind) const;

 private:
  std::string exe_;
  std::string record_;
  PROCESS_INFORMATION process_{};
  HWND window_ = nullptr;
  HWND pageArea_ = nullptr;
};

}  // namespace wintest
