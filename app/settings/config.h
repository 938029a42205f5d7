#pragma once

#include <cstdint>
#include <string>

#include "platform/profile_file.h"

// The settings file's name beside the executable.
inline constexpr char kSettingsFileName[] = "Norlith.ini";

// Reads and writes single keys of the settings file beside the executable. Short-lived: made
// on the stack for one load or save; every call is one profile call by path.
class CConfig {
 public:
  explicit CConfig(ProfileFile& profile);
  virtual ~CConfig() = default;
  CConfig(const CConfig&) = delete;
  CConfig& operator=(const CConfig&) = delete;

  std::int32_t GetInt(const char* section, const char* key, std::int32_t defaultValue) const;
  std::string GetString(const char* section, const char* key, const char* defaultValue) const;
  void WriteInt(const char* section, const char* key, std::int32_t value) const;
  void WriteString(const char* section, const char* key, const char* text) const;

  // False when the executable's path left no room for the file name: then reads answer their
  // defaults and writes do nothing, rather than touching some other file.
  bool HasPath() const { return path[0] != '\0'; }

  // The settings file's full path.
  char path[260];

 private:
  ProfileFile& profile_;
};
