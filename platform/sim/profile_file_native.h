#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/profile_file.h"

// The private-profile calls on the real file system, with the platform's rules as measured on
// its real calls: names matched without regard to case and trimmed, the first of duplicate
// sections and keys wins, values trimmed and stripped of one pair of matching quotes, integers
// parsed from the first 29 characters with sign, 0x/0o/0b prefixes and 32-bit wrap-around.
// A write replaces the key's line in place, or adds the key after the last non-blank line of its
// section, or the section at the end of the file; every other byte stays as it was.
//
// Paths are given in the platform's form; backslashes are folder separators here too, so the
// executable path "\tmp\x\Corvane.exe" names /tmp/x/Corvane.exe.
class NativeProfileFile : public ProfileFile {
 public:
  // `executablePath` is what ModuleFileName reports, slashes turned into backslashes.
  explicit NativeProfileFile(std::string executablePath);

  std::int32_t ReadInt(const char* section, const char* key, std::int32_t defaultValue,
                       const char* path) override;
  std::uint32_t ReadString(const char* section, const char* key, const char* defaultValue,
                           char* buffer, std::uint32_t size, const char* path) override;
  bool WriteString(const char* section, const char* key, const char* value,
                   const char* path) override;
  std::uint32_t ModuleFileName(char* buffer, std::uint32_t size) override;

 private:
  std::string executablePath_;
};

// The text-level rules, apart from the file system (the fuzz tests reach them directly).
namespace profile_text {

// What a lookup found: nothing, a key line without "=", or the key's trimmed value.
struct Lookup {
  bool found = false;
  std::optional<std::string> value;
};

Lookup FindKey(std::string_view text, std::string_view section, std::string_view key);

// Copies `source` into `buffer` as the platform does: a leading quote matched by the last
// character is dropped with it (when the buffer holds the whole value), at most size - 1
// characters, then a NUL. Answers the number of characters copied.
std::uint32_t CopyValue(std::string_view source, char* buffer, std::uint32_t size);

// The integer of a value as read into a 30-character buffer; nullopt when that text is empty.
std::optional<std::int32_t> ParseInt(std::string_view value);

// The file's text after writing key=value into section.
std::string WithValue(std::string_view text, std::string_view section, std::string_view key,
                      std::string_view value);

}  // namespace profile_text
