#pragma once

#include <string>

#include "platform/image.h"
#include "platform/win32/windows_api.h"

// Corvane.exe run as a user starts it: copied with its settings file (or none, as on a fresh
// machine) into a folder of its own, started there, found by its main window and closed.
namespace wintest {

constexpr const char* kMainTitle = "Corvane 9.6 - Kavro version";

class CorvaneSession {
 public:
  // exe: the program to copy; folder: a folder for it (Windows path); ini: the settings file's
  // text, empty for no settings file.
  CorvaneSession(const std::string& exe, const std::string& folder, const std::string& ini);
  ~CorvaneSession();  // ends the program if it still runs
  CorvaneSession(const CorvaneSession&) = delete;
  CorvaneSession& operator=(const CorvaneSession&) = delete;

  // Starts the copy and waits for its main window; false with a message otherwise.
  bool Start(std::string* error = nullptr);
  bool Running() const;
  bool WaitForExit(int timeoutMs) const;
  // Closes the main window by its close box (WM_CLOSE when the box is not found or does not
  // answer) and waits for the process to end.
  bool Close(int timeoutMs);
  void End();  // terminates the process

  HWND Window() const { return window_; }
  DWORD ProcessId() const { return process_.dwProcessId; }
  const std::string& Folder() const { return folder_; }
  // A picture of the copied program's bitmap resource.
  Image Bitmap(int id) const;
  // What the window's client shows at a client rectangle now.
  Image ClientPicture(RECT client) const;
  // What slot text over the skin looks like: the skin from skinRow with the text drawn as the
  // window draws its text slots.
  Image ExpectedSlot(RECT client, int skinRow, const std::string& text) const;

 private:
  std::string exe_;
  std::string folder_;
  std::string ini_;
  PROCESS_INFORMATION process_{};
  HWND window_ = nullptr;
  HMODULE resources_ = nullptr;
};

}  // namespace wintest
