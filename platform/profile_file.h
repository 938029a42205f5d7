#pragma once

#include <cstdint>

// The private-profile (INI) file and the executable's path, with the meaning of the platform's
// narrow-character calls. Every call names the file by its full path; nothing stays open.
class ProfileFile {
 public:
  virtual ~ProfileFile() = default;

  // GetPrivateProfileIntA: the key's value parsed as an integer; `defaultValue` when the file,
  // section or key is missing or the value is empty.
  virtual std::int32_t ReadInt(const char* section, const char* key, std::int32_t defaultValue,
                               const char* path) = 0;

  // GetPrivateProfileStringA for one key: copies at most size - 1 characters and a NUL into
  // `buffer` and answers how many characters it copied. `defaultValue` may be null.
  virtual std::uint32_t ReadString(const char* section, const char* key, const char* defaultValue,
                                   char* buffer, std::uint32_t size, const char* path) = 0;

  // WritePrivateProfileStringA for one key: replaces the value in place or adds the key (and its
  // section); the file is created by the first write. False when the file cannot be written.
  virtual bool WriteString(const char* section, const char* key, const char* value,
                           const char* path) = 0;

  // GetModuleFileNameA for the running executable: copies at most `size` characters, with a NUL
  // only when it fits, and answers the number copied (`size` when the path was cut).
  virtual std::uint32_t ModuleFileName(char* buffer, std::uint32_t size) = 0;
};
