#include "platform/win32/program/win_modal_dialogs.h"

#include "platform/win32/program/about_dialog.h"

bool WinModalDialogs::RunProgramOptions() {
  // The options dialog is not part of this build yet: nothing changes.
  return false;
}

void WinModalDialogs::RunAbout() {
  CAboutDlg about;
  about.DoModal(mainWindow_);
}
