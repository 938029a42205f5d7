#pragma once

#include <string>

#include "model/settings_values.h"

// Where the settings values come from: the settings file beside the executable.
class SettingsSource {
 public:
  virtual ~SettingsSource() = default;
  // Every value from the settings file, with its default where the file has none.
  virtual void Load(SettingsValues& values) = 0;
  // The executable's folder, ending in a separator.
  virtual std::string ModuleFolder() = 0;
};
