/*
 * Loads the settings and finds the module folder through the held profile.
 */
#include "app/win32/win_settings_source.h"

#include "app/settings/settings_file.h"

void WinSettingsSource::Load(SettingsValues& values) {
  LoadSettings(profile_, values);
}

std::string WinSettingsSource::ModuleFolder() {
  return GetModuleFolder(profile_);
}
