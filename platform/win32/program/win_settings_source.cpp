#include "platform/win32/program/win_settings_source.h"

#include "platform/win32/support/web_pages.h"

void WinSettingsSource::Load(SettingsValues& values) {
  // Until the settings file is read here, every value keeps its default.
  (void)values;
}

std::string WinSettingsSource::ModuleFolder() {
  return support::ExecutableFolder();
}
