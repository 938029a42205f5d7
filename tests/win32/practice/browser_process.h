#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/image.h"
#include "platform/win32/windows_api.h"
#include "practice/game_record.h"

// PracticeBrowser.exe started as a test's fixture, and what the test sees of it: its windows,
// its record, the screen's pixels.
struct BrowserProcess {
  PROCESS_INFORMATION process{};
  std::string recordPath;
  HWND window = nullptr;
  HWND pageArea = nullptr;

  ~BrowserProcess();
  // Starts the program with these options and a record in the temporary folder; waits for its
  // window. False when it did not start or show its window.
  bool Start(const std::string& options);
  std::vector<practice::RecordEntry> Record(const char* kind = nullptr) const;
  // Waits up to 10 s for the process to end; its exit code, or -1 when it did not.
  int WaitForExit();
};

// Polls until the condition holds, at most timeoutMs.
bool WaitFor(const std::function<bool()>& condition, int timeoutMs = 10000);
// The screen's pixels under a rectangle in screen coordinates.
Image CaptureScreen(RECT r);
// A primary-button click and the Ctrl+0 keystroke as real input.
void ClickAt(POINT screenPoint);
void PressCtrl0();
// Saves a picture as <artifacts>/<name>.bmp (the runner makes a PNG of it).
void SaveArtifact(const Image& image, const std::string& name);
