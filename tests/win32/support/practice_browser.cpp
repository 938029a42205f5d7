/*
 * Starts the practice browser with a record file and extra options, finds its top-level window and
 * the page-area child by their window classes, closes it with WM_CLOSE, and reads back the record
 * file. The record is parsed with practice::ParseRecord and can be filtered by entry kind.
 */
#include "tests/win32/support/practice_browser.h"

#include <fstream>
#include <sstream>
#include <utility>

#include "tests/win32/support/desktop.h"

namespace wintest {

PracticeBrowser::PracticeBrowser(const std::string& exe, std::string recordPath)
    : exe_(WindowsPath(exe)), record_(std::move(recordPath)) {}

PracticeBrowser::~PracticeBrowser() {
  // A graceful close gets 5 s first. End then terminates the process if needed and always releases
  // the handles.
  if (Running()) Close(5000);
  End();
}

void PracticeBrowser::End() {
  EndProcess(process_);
}

bool PracticeBrowser::Start(const std::string& options, std::string* error) {
  auto fail = [&](const std::string& message) {
    if (error) *error = message;
    return false;
  };
  // Example: "\"Z:\b\practice.exe\" --record \"C:\w\record.txt\" --seed 18".
  std::string command = "\"" + exe_ + "\" --record \"" + record_ + "\" " + options;
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  if (!CreateProcessA(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                      &startup, &process_)) {
    return fail("cannot start " + command + " (error " + std::to_string(GetLastError()) + ")");
  }
  WaitFor(
      [&] {
        window_ = FindTopWindow("Chrome_WidgetWin_1", nullptr, process_.dwProcessId);
        // Stops waiting early if the process has already exited.
        return window_ != nullptr || !Running();
      },
      20000);
  if (!window_) return fail("the practice browser showed no window");
  pageArea_ = FindWindowExA(window_, nullptr, "Chrome_RenderWidgetHostHWND", nullptr);
  return pageArea_ != nullptr || fail("the practice browser has no page area");
}

bool PracticeBrowser::Running() const {
  return ProcessRunning(process_);
}

bool PracticeBrowser::Close(int timeoutMs) {
  if (!Running()) return true;
  if (IsWindow(window_)) PostMessageA(window_, WM_CLOSE, 0, 0);
  // WaitForExit returns -1 on timeout or without a handle, otherwise the exit code, so any code it
  // returns counts as closed.
  return WaitForExit(timeoutMs) >= 0;
}

int PracticeBrowser::WaitForExit(int timeoutMs) const {
  if (!process_.hProcess ||
      WaitForSingleObject(process_.hProcess, static_cast<DWORD>(timeoutMs)) != WAIT_OBJECT_0) {
    return -1;
  }
  DWORD code = 0;
  GetExitCodeProcess(process_.hProcess, &code);
  return static_cast<int>(code);
}

std::string PracticeBrowser::RecordText() const {
  // A missing file reads zero characters, so the result is an empty string.
  std::ifstream file(record_, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

practice::ParsedRecord PracticeBrowser::Record() const {
  return practice::ParseRecord(RecordText());
}

std::vector<practice::RecordEntry> PracticeBrowser::Entries(const char* kind) const {
  std::vector<practice::RecordEntry> found;
  // The parsed record is a temporary, so its matching entries are moved out, not copied.
  for (practice::RecordEntry& e : Record().entries) {
    if (e.kind == kind) found.push_back(std::move(e));
  }
  return found;
}

// Re-reads and re-parses the whole file on every call.
int PracticeBrowser::CountOf(const char* kind) const {
  return static_cast<int>(Entries(kind).size());
}

}  // namespace wintest
