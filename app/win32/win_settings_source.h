#pragma once

#include "app/main_window/settings_source.h"
#include "platform/win32/profile/win_profile_file.h"

// The settings file beside the executable, read through the platform's profile calls.
class WinSettingsSource : public SettingsSource {
 public:
  void Load(SettingsValues& values) override;
  std::string ModuleFolder() override;
  ProfileFile& Profile() { return profile_; }

 private:
  WinProfileFile profile_;
};
