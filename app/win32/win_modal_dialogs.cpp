/*
 * Runs the options and About dialogs modally over the bound main window.
 */
#include "app/win32/win_modal_dialogs.h"

#include "app/win32/about_dialog.h"
#include "app/win32/options/run_program_options.h"

bool WinModalDialogs::RunProgramOptions() {
  // Until Bind is called, it shows nothing and returns false.
  if (settings_ == nullptr || profile_ == nullptr) return false;
  return ::RunProgramOptions(mainWindow_, *settings_, *profile_, playIcon, browseIcon);
}

void WinModalDialogs::RunAbout() {
  CAboutDlg about;
  about.DoModal(mainWindow_);
}
