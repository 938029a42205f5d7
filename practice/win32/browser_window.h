#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>

#include "platform/image.h"
#include "platform/win32/windows_api.h"
#include "practice/host_options.h"
#include "practice/practice_site.h"
#include "practice/site_recorder.h"

// The practice site in a top-level window of the browser's class with the page area as its
// child. The window draws its own frame (tab strip, toolbar, borders) over its whole rectangle,
// as the browser does, so window coordinates match the simulated desktop's browser window.
namespace practice {

struct BrowserHost {
  BrowserHost(const HostOptions& hostOptions, std::FILE* recordFile);

  HostOptions options;
  std::FILE* record = nullptr;  // owned by the caller; null: no record
  DWORD startTick = 0;
  DWORD lastTick = 0;
  PracticeSite site;
  SiteRecorder recorder;
  HWND window = nullptr;
  HWND pageArea = nullptr;
  int pageAreaWidth = 0;
  int pageAreaHeight = 0;
  bool closing = false;

  // Pictures kept between paints; the page is drawn again only when it may have changed.
  Image frame;  // the window's picture without the page
  Image page;
  Image zoomed;
  bool pageStale = true;

  // A click is a press and a release in the page area; two close in time and place make a
  // double click, by the system's settings.
  bool pressed = false;
  POINT pressPoint{};
  DWORD pressTick = 0;
  bool lastClickValid = false;
  POINT lastClickPoint{};
  DWORD lastClickTick = 0;
};

// Registers the two window classes; false when the system refused.
bool RegisterBrowserClasses(HINSTANCE instance);
// Creates and shows the window; false when it could not be created.
bool OpenBrowserWindow(BrowserHost& host, HINSTANCE instance);

}  // namespace practice
