#pragma once

#include "app/main_window/settings_source.h"

// The settings beside the executable.
class WinSettingsSource : public SettingsSource {
 public:
  void Load(SettingsValues& values) override;
  std::string ModuleFolder() override;
};
