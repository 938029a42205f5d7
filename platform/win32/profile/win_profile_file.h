#pragma once

#include "platform/profile_file.h"

// The profile port on the platform's own calls.
class WinProfileFile : public ProfileFile {
 public:
  std::int32_t ReadInt(const char* section, const char* key, std::int32_t defaultValue,
                       const char* path) override;
  std::uint32_t ReadString(const char* section, const char* key, const char* defaultValue,
                           char* buffer, std::uint32_t size, const char* path) override;
  bool WriteString(const char* section, const char* key, const char* value,
                   const char* path) override;
  std::uint32_t ModuleFileName(char* buffer, std::uint32_t size) override;
};
