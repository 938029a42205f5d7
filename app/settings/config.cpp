/*
 * Finds the settings file beside the executable once, in the constructor, and turns each get or
 * write into one profile call on that path. When no usable path was found, path stays all NUL, so
 * HasPath is false and every method answers its default or does nothing.
 */
#include "app/settings/config.h"

#include <cstdio>
#include <cstring>
#include <vector>

// path{} zeroes the buffer, so each early return leaves HasPath false. folderLength counts the
// backslash and sizeof kSettingsFileName counts its NUL, so the folder with its backslash may take
// at most 248 of the 260 bytes.
CConfig::CConfig(ProfileFile& profile) : path{}, profile_(profile) {
  char module[sizeof path] = {};
  const std::uint32_t length = profile.ModuleFileName(module, sizeof module);
  if (length == 0 || length >= sizeof module) return;  // none, or cut short
  const char* lastBackslash = std::strrchr(module, '\\');
  if (!lastBackslash) return;
  const std::size_t folderLength = static_cast<std::size_t>(lastBackslash - module) + 1;
  if (folderLength + sizeof kSettingsFileName > sizeof path) return;
  std::memcpy(path, module, folderLength);
  std::memcpy(path + folderLength, kSettingsFileName, sizeof kSettingsFileName);
}

std::int32_t CConfig::GetInt(const char* section, const char* key,
                             std::int32_t defaultValue) const {
  if (!HasPath()) return defaultValue;
  return profile_.ReadInt(section, key, defaultValue, path);
}

std::string CConfig::GetString(const char* section, const char* key,
                               const char* defaultValue) const {
  if (!HasPath()) return defaultValue ? defaultValue : "";
  std::vector<char> buffer(32767);
  profile_.ReadString(section, key, defaultValue, buffer.data(),
                      static_cast<std::uint32_t>(buffer.size()), path);
  // Forcing the last byte to NUL keeps the string below inside the buffer even when the read
  // filled it.
  buffer.back() = '\0';
  return std::string(buffer.data());  // up to the first NUL
}

void CConfig::WriteInt(const char* section, const char* key, std::int32_t value) const {
  // Sixteen bytes hold the longest value, -2147483648, with its NUL.
  char text[16];
  std::snprintf(text, sizeof text, "%d", static_cast<int>(value));
  WriteString(section, key, text);
}

void CConfig::WriteString(const char* section, const char* key, const char* text) const {
  if (!HasPath()) return;
  profile_.WriteString(section, key, text, path);  // a failed write is not reported
}
