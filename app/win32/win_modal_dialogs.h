#pragma once

#include "app/ports/modal_dialogs.h"
#include "model/settings_values.h"
#include "platform/profile_file.h"
#include "platform/win32/windows_api.h"

// The options dialog and the About box, run modally over the main window.
class WinModalDialogs : public ModalDialogs {
 public:
  // The options dialog fills its controls from the values in memory and writes the settings
  // file through the profile.
  void Bind(HWND mainWindow, const SettingsValues& settings, ProfileFile& profile) {
    mainWindow_ = mainWindow;
    settings_ = &settings;
    profile_ = &profile;
  }
  bool RunProgramOptions() override;
  void RunAbout() override;

  // The options dialog's browse and play icons (16 x 16), loaded at start-up.
  HICON browseIcon = nullptr;
  HICON playIcon = nullptr;

 private:
  HWND mainWindow_ = nullptr;
  const SettingsValues* settings_ = nullptr;
  ProfileFile* profile_ = nullptr;
};
