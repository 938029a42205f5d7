#pragma once

#include "app/ports/modal_dialogs.h"
#include "platform/win32/windows_api.h"

// The options dialog and the About box, run modally over the main window.
class WinModalDialogs : public ModalDialogs {
 public:
  void Bind(HWND mainWindow) { mainWindow_ = mainWindow; }
  bool RunProgramOptions() override;
  void RunAbout() override;

  // The options dialog's browse and play icons (16 x 16), loaded at start-up.
  HICON browseIcon = nullptr;
  HICON playIcon = nullptr;

 private:
  HWND mainWindow_ = nullptr;
};
