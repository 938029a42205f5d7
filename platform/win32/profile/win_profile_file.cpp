#include "platform/win32/profile/win_profile_file.h"

#include "platform/win32/windows_api.h"

std::int32_t WinProfileFile::ReadInt(const char* section, const char* key,
                                     std::int32_t defaultValue, const char* path) {
  return static_cast<std::int32_t>(GetPrivateProfileIntA(section, key, defaultValue, path));
}

std::uint32_t WinProfileFile::ReadString(const char* section, const char* key,
                                         const char* defaultValue, char* buffer, std::uint32_t size,
                                         const char* path) {
  return GetPrivateProfileStringA(section, key, defaultValue, buffer, size, path);
}

bool WinProfileFile::WriteString(const char* section, const char* key, const char* value,
                                 const char* path) {
  return WritePrivateProfileStringA(section, key, value, path) != FALSE;
}

std::uint32_t WinProfileFile::ModuleFileName(char* buffer, std::uint32_t size) {
  return GetModuleFileNameA(nullptr, buffer, size);
}
