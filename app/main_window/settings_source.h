#pragma once

#include <string>

#include "model/settings_values.h"
#include "platform/profile_file.h"

// Where the settings values come from: the settings file beside the executable.
class SettingsSource {
 public:
  virtual ~SettingsSource() = default;
  // Every value from the settings file, with its default where the file has none.
  virtual void Load(SettingsValues& values) = 0;
  // The executable's folder without a trailing backslash; empty when it cannot be read.
  virtual std::string ModuleFolder() = 0;
};

// The settings file through the profile port.
class ProfileSettingsSource : public SettingsSource {
 public:
  explicit ProfileSettingsSource(ProfileFile& profile) : profile_(profile) {}
  void Load(SettingsValues& values) override;
  std::string ModuleFolder() override;

 private:
  ProfileFile& profile_;
};
