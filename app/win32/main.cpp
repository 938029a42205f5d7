// Corvane.exe: the application object and its one modal main window.
#include <cstdlib>

#include "app/main_window/ostrel_app.h"
#include "app/win32/main_dialog.h"
#include "platform/cached_resources.h"
#include "platform/win32/ports/win_platform.h"
#ifdef CORVANE_CAPTURE_TIMING
#include "app/win32/timed_capture.h"
#endif

namespace {

// Runs the main window to its end; the process ends when this returns.
int InitInstance() {
  INITCOMMONCONTROLSEX controls{};
  controls.dwSize = sizeof controls;
  controls.dwICC = ICC_STANDARD_CLASSES | ICC_BAR_CLASSES | ICC_WIN95_CLASSES;
  InitCommonControlsEx(&controls);

  // The program-wide objects live as long as the process runs its window.
  COstrelApp app;
  WinPlatform system;
  CachedResources resources(system.resources);
#ifdef CORVANE_CAPTURE_TIMING
  TimedCapture capture(system.capture, std::getenv("CORVANE_CAPTURE_STATS"));
#else
  ScreenCapture& capture = system.capture;
#endif
  Platform platform{system.windows, capture, system.input, system.clock, resources};
  MainDialog dialog(app, platform);
  dialog.DoModal();
  return FALSE;
}

}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  return InitInstance();
}
