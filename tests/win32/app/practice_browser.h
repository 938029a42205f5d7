#pragma once

#include <string>

#include "platform/win32/windows_api.h"
#include "practice/game_record.h"

// PracticeBrowser.exe, the stand-in game site, started beside Corvane with a record file.
namespace wintest {

class PracticeBrowser {
 public:
  PracticeBrowser(std::string recordPath, POINT topLeft)
      : record_(std::move(recordPath)), at_(topLeft) {}
  ~PracticeBrowser();
  PracticeBrowser(const PracticeBrowser&) = delete;
  PracticeBrowser& operator=(const PracticeBrowser&) = delete;

  bool Start();
  HWND Window() const { return window_; }
  // The record so far (the host flushes every line).
  practice::ParsedRecord Record() const;
  int CountOf(const char* kind) const;

 private:
  std::string record_;
  POINT at_;
  PROCESS_INFORMATION process_{};
  HWND window_ = nullptr;
};

}  // namespace wintest
