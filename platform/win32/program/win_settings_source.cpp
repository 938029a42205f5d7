#include "platform/win32/program/win_settings_source.h"

#include "app/settings/settings_file.h"

void WinSettingsSource::Load(SettingsValues& values) {
  LoadSettings(profile_, values);
}

std::string WinSettingsSource::ModuleFolder() {
  std::string folder = GetModuleFolder(profile_);
  return folder.empty() ? folder : folder + "\\";
}
