/*
 * Forwards both requests to the settings-file functions through the held profile port.
 */
#include "app/main_window/settings_source.h"

#include "app/settings/settings_file.h"

void ProfileSettingsSource::Load(SettingsValues& values) {
  LoadSettings(profile_, values);
}

std::string ProfileSettingsSource::ModuleFolder() {
  return GetModuleFolder(profile_);
}
