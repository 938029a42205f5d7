// PracticeBrowser.exe: the practice site as a Windows program, for the wine tests and the demo.
// Options: see practice/host_options.h. Exit code 2 for bad options or an unwritable record.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "practice/host_options.h"
#include "practice/win32/browser_window.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
  SetProcessDPIAware();  // the page is drawn pixel for pixel
  std::vector<std::string> args;
  for (int i = 1; i < __argc; ++i) args.emplace_back(__argv[i]);
  practice::HostOptions options;
  std::string error;
  if (!practice::ParseHostOptions(args, options, error)) {
    std::fprintf(stderr, "PracticeBrowser: %s\n", error.c_str());
    return 2;
  }
  std::FILE* record = nullptr;
  if (!options.recordPath.empty()) {
    record = std::fopen(options.recordPath.c_str(), "wb");
    if (record == nullptr) {
      std::fprintf(stderr, "PracticeBrowser: cannot write %s\n", options.recordPath.c_str());
      return 2;
    }
  }
  int status = 1;
  {
    practice::BrowserHost host(options, record);
    if (practice::RegisterBrowserClasses(instance) && practice::OpenBrowserWindow(host, instance)) {
      MSG message;
      while (GetMessageA(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
      }
      status = 0;
    }
  }
  if (record != nullptr) std::fclose(record);
  return status;
}
