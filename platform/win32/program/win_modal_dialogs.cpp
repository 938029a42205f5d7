#include "platform/win32/program/win_modal_dialogs.h"

#include "platform/win32/options/run_program_options.h"
#include "platform/win32/program/about_dialog.h"

bool WinModalDialogs::RunProgramOptions() {
  if (settings_ == nullptr || profile_ == nullptr) return false;
  return ::RunProgramOptions(mainWindow_, *settings_, *profile_, playIcon, browseIcon);
}

void WinModalDialogs::RunAbout() {
  CAboutDlg about;
  about.DoModal(mainWindow_);
}
