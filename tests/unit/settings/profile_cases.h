/*
 * Holds a table of private-profile cases, each a starting file, one call and its expected answer,
 * and RunProfileCases, which plays the table against any ProfileFile. Int, Str and Write fill a
 * ProfileCase for their Call; IntOf and StrOf wrap a single value as key k of section S. For each
 * case the runner writes the file's bytes or removes the file, makes the call and compares the
 * answer. It also checks that reads left the file byte for byte unchanged and that writes produced
 * exactly wantFile. The file is removed after the last case.
 */
#pragma once

// One table of private-profile cases (a file, one call, the answer) that both implementations
// of the profile port must answer alike: ours on the real file system, natively, and the
// platform's own calls under wine. The answers were measured on the platform's calls.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "platform/profile_file.h"

namespace profile_cases {

enum class Call { kInt, kString, kWrite };

// Only the fields the case's call uses matter; the rest keep their defaults.
struct ProfileCase {
  const char* name;
  std::optional<std::string> file;  // nullopt: no file
  Call call;
  const char* section;
  const char* key;
  std::int32_t intDefault = 0;
  const char* stringDefault = nullptr;
  // Buffer size handed to ReadString; Int and Write set 0, as the runner does not pass it for
  // their calls.
  std::uint32_t size = 300;
  const char* value = nullptr;  // what a write writes
  std::int32_t wantInt = 0;
  std::string wantString;
  // Compared with ReadFileBytes, so nullopt would expect no file to exist after the write.
  std::optional<std::string> wantFile;  // after a write
};

// S("12") gives "[S]\r\nk=12\r\n", a file whose only key k in section S holds the value.
inline std::string S(const char* value) {
  return std::string("[S]\r\nk=") + value + "\r\n";
}

inline ProfileCase Int(const char* name, std::optional<std::string> file, const char* section,
                       const char* key, std::int32_t def, std::int32_t want) {
  // Initialiser order must follow ProfileCase's field order exactly, including the unused string
  // default, size and value.
  return {name, std::move(file), Call::kInt, section, key, def, nullptr, 0, nullptr, want, {}, {}};
}
inline ProfileCase IntOf(const char* value, std::int32_t want) {
  // Default 42 separates "no number at all" from "parsed as 0": "" and " " give 42, while "abc"
  // and "-" give 0.
  return Int(value, S(value), "S", "k", 42, want);
}
inline ProfileCase Str(const char* name, std::optional<std::string> file, const char* def,
                       std::uint32_t size, std::string want) {
  return {name, std::move(file), Call::kString, "S", "k", 0, def, size, nullptr, 0, std::move(want),
          {}};
}
inline ProfileCase StrOf(const char* value, std::string want) {
  // Default "dflt" with a 300-byte buffer, large enough that no StrOf value is cut.
  return Str(value, S(value), "dflt", 300, std::move(want));
}
inline ProfileCase Write(const char* name, std::optional<std::string> file, const char* section,
                         const char* key, const char* value, std::string want) {
  return {name, std::move(file), Call::kWrite, section, key, 0, nullptr, 0, value, 0,
          {},   std::move(want)};
}

inline std::vector<ProfileCase> ProfileCaseTable() {
  using std::string;
  // Two sections, a comment line and CRLF ends, the layout most write cases edit.
  const string canonical = "[A]\r\nk=old\r\n;c\r\n[B]\r\nx=1\r\n";
  // Integers wrap modulo 2^32: 99999999999 − 23 × 4294967296 = 1215752191, and −2147483649 +
  // 4294967296 = 2147483647. Lowercase "0x" is hexadecimal, but "0X1F" gives 0.
  std::vector<ProfileCase> t = {
      // Integers as the platform parses them.
      IntOf("12", 12),
      IntOf(" 12 ", 12),
      IntOf("+7", 7),
      IntOf("-3", -3),
      IntOf("12abc", 12),
      IntOf("abc", 0),
      IntOf("", 42),
      IntOf(" ", 42),
      IntOf("-", 0),
      IntOf("- 5", 0),
      IntOf("--4", 0),
      IntOf("1.9", 1),
      IntOf("007", 7),
      IntOf("010", 10),
      IntOf("0x10", 16),
      IntOf("-0x10", -16),
      IntOf("0X1F", 0),
      IntOf("0b12", 1),
      IntOf("0o17", 15),
      IntOf("0xFFFFFFFF", -1),
      IntOf("99999999999", 1215752191),
      IntOf("-2147483649", 2147483647),
      IntOf("4294967295", -1),
      IntOf("\"5\"", 5),
      IntOf("'  7  '", 7),
      IntOf("\"9", 0),
      // Only the first 29 characters count.
      IntOf("1234567890123456789012345678901234567890", 1849262357),
      IntOf("00000000000000000000000000000000000005", 0),
      Int("long digits", "[S]\r\nk=" + string(2000, '7') + "\r\n", "S", "k", 3, -775480207),
      // Finding the key.
      Int("no file", std::nullopt, "S", "k", -8, -8),
      Int("no key", "[S]\r\nj=1\r\n", "S", "k", -8, -8),
      Int("no section", "[T]\r\nk=1\r\n", "S", "k", 42, 42),
      Int("no equals sign", "[S]\r\nk\r\n", "S", "k", 42, 42),
      Int("names ignore case", "[s]\r\nK=5\r\n", "S", "k", 42, 5),
      Int("names trimmed", "  [ S ]  \r\n  k  =  5  \r\n", "S", "k", 42, 5),
      Int("asked names trimmed", "[S]\r\nk=5\r\n", " S ", " k ", 42, 5),
      Int("text after the bracket", "[S] junk\r\nk=5\r\n", "S", "k", 42, 5),
      Int("unclosed bracket", "[S\r\nk=5\r\n", "S", "k", 42, 42),
      Int("to the last bracket", "[S]]\r\nk=5\r\n", "S", "k", 42, 42),
      Int("comment", "[S]\r\n;k=5\r\n", "S", "k", 42, 42),
      Int("first duplicate key", "[S]\r\nk=5\r\nk=6\r\n", "S", "k", 42, 5),
      Int("first duplicate section", "[S]\r\nj=5\r\n[S]\r\nk=6\r\n", "S", "k", 42, 42),
      Int("before any section", "k=5\r\n[S]\r\n", "S", "k", 42, 42),
      Int("LF lines", "[S]\nk=5\n", "S", "k", 42, 5),
      Int("CR lines", "[S]\rk=5\r", "S", "k", 42, 5),
      Int("UTF-8 mark", "\xEF\xBB\xBF[S]\r\nk=5\r\n", "S", "k", 42, 5),
      Int("no final line end", "[S]\r\nk=5", "S", "k", 42, 5),
      Int("key without colon", "[SPEED]\r\nPlaySpeed=5\r\n", "SPEED", "PlaySpeed:", 1, 1),
      Int("key with colon", "[SPEED]\r\nPlaySpeed:=5\r\n", "SPEED", "PlaySpeed:", 1, 5),
      // Strings as the platform trims them.
      StrOf("hello", "hello"),
      StrOf(" hello ", "hello"),
      StrOf("\t tab \t", "tab"),
      StrOf("\"quoted\"", "quoted"),
      StrOf("'q'", "q"),
      StrOf("\"unbalanced", "\"unbalanced"),
      StrOf(" \" spaced \" ", " spaced "),
      StrOf("\"a\" b", "\"a\" b"),
      StrOf("\"\"", ""),
      StrOf("\"", "\""),
      StrOf("", ""),
      StrOf("a=b", "a=b"),
      StrOf("x ; y", "x ; y"),
      StrOf("a  b", "a  b"),
      StrOf("\xE9\xFF\x01", "\xE9\xFF\x01"),
      Str("NUL ends the value", string("[S]\r\nk=ab\0cd\r\n", 13), "d", 300, "ab"),
      Str("missing key", "[S]\r\nj=1\r\n", "dflt", 300, "dflt"),
      Str("no equals sign", "[S]\r\nk\r\n", "dflt", 300, "dflt"),
      Str("default loses trailing blanks", std::nullopt, "  dflt  ", 300, "  dflt"),
      Str("default loses quotes", std::nullopt, "\"dq\"", 300, "dq"),
      Str("no default", std::nullopt, nullptr, 300, ""),
      Str("cut to the buffer", S("abcdefgh"), "dflt", 5, "abcd"),
      Str("buffer of one", S("abcdefgh"), "dflt", 1, ""),
      Str("default cut", std::nullopt, "abcdefgh", 5, "abcd"),
      Str("quoted, cut", S("\"abc\""), "d", 3, "ab"),
      Str("quoted, closing quote cut", S("\"abc\""), "d", 4, "ab"),
      Str("quoted, just fits", S("\"abc\""), "d", 5, "abc"),
      Str("longer than the buffer", "[S]\r\nk=" + string(40000, 'x') + "\r\n", "d", 32767,
          string(32766, 'x')),
      // Writes on files in the platform's own layout.
      Write("creates the file", std::nullopt, "SPEED", "PlaySpeed:", "1",
            "[SPEED]\r\nPlaySpeed:=1\r\n"),
      Write("new section at the end", "[SPEED]\r\nPlaySpeed:=1\r\n", "GENERAL", "AlwaysHint:", "1",
            "[SPEED]\r\nPlaySpeed:=1\r\n[GENERAL]\r\nAlwaysHint:=1\r\n"),
      Write("replaced in place", canonical, "A", "k", "new",
            "[A]\r\nk=new\r\n;c\r\n[B]\r\nx=1\r\n"),
      Write("added at the section's end", canonical, "A", "j", "new",
            "[A]\r\nk=old\r\n;c\r\nj=new\r\n[B]\r\nx=1\r\n"),
      Write("added to the last section", canonical, "B", "y", "2",
            "[A]\r\nk=old\r\n;c\r\n[B]\r\nx=1\r\ny=2\r\n"),
      Write("names keep their case", "[a]\r\nK=1\r\n", "A", "k", "2", "[a]\r\nK=2\r\n"),
      Write("first duplicate key", "[A]\r\nk=1\r\nk=2\r\n", "A", "k", "3", "[A]\r\nk=3\r\nk=2\r\n"),
      Write("first duplicate section", "[A]\r\nk=1\r\n[A]\r\nj=2\r\n", "A", "j", "3",
            "[A]\r\nk=1\r\nj=3\r\n[A]\r\nj=2\r\n"),
      Write("lines before any section", "junk\r\nk=0\r\n[A]\r\nk=1\r\n", "A", "k", "3",
            "junk\r\nk=0\r\n[A]\r\nk=3\r\n"),
      Write("key without equals sign", "[A]\r\nk\r\n", "A", "k", "3", "[A]\r\nk=3\r\n"),
      Write("empty value", "[A]\r\nk=1\r\n", "A", "k", "", "[A]\r\nk=\r\n"),
      Write("empty file", "", "A", "k", "1", "[A]\r\nk=1\r\n"),
      Write("empty section", "[A]\r\n[B]\r\nk=1\r\n", "A", "k", "1",
            "[A]\r\nk=1\r\n[B]\r\nk=1\r\n"),
      Write("key after an unended line", "[A]\r\nk=1", "A", "j", "2", "[A]\r\nk=1\r\nj=2\r\n"),
      Write("section after an unended line", "[A]\r\nk=1", "B", "j", "2",
            "[A]\r\nk=1\r\n[B]\r\nj=2\r\n"),
      Write("UTF-8 mark kept", "\xEF\xBB\xBF[A]\r\nk=1\r\n", "A", "k", "2",
            "\xEF\xBB\xBF[A]\r\nk=2\r\n"),
  };
  return t;
}

// Whole file as raw bytes, or nullopt when it cannot be opened, which the cases use to mean "no
// file".
inline std::optional<std::string> ReadFileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void PutFileBytes(const std::string& path, const std::optional<std::string>& bytes) {
  // Removing first makes a nullopt case start with no file at all.
  std::remove(path.c_str());
  if (!bytes) return;
  std::ofstream out(path, std::ios::binary);
  // Binary mode carries CR, LF and NUL bytes into the file unchanged.
  out.write(bytes->data(), static_cast<std::streamsize>(bytes->size()));
}

// Runs every case against `profile` with the file at `path` (a path both the test and the
// implementation understand).
inline void RunProfileCases(ProfileFile& profile, const std::string& path) {
  for (const ProfileCase& c : ProfileCaseTable()) {
    // Labels any failure below with the case's name.
    SCOPED_TRACE(c.name);
    PutFileBytes(path, c.file);
    switch (c.call) {
      case Call::kInt:
        EXPECT_EQ(profile.ReadInt(c.section, c.key, c.intDefault, path.c_str()), c.wantInt);
        EXPECT_EQ(ReadFileBytes(path), c.file) << "a read changed the file";
        break;
      case Call::kString: {
        // Eight spare bytes prefilled with 'Z' keep an overlong copy inside the vector, and make a
        // missing terminator at buffer[length] show as 'Z'.
        std::vector<char> buffer(c.size + 8, 'Z');
        const std::uint32_t length = profile.ReadString(c.section, c.key, c.stringDefault,
                                                        buffer.data(), c.size, path.c_str());
        // The returned length excludes the terminator: "cut to the buffer" with size 5 returns 4
        // and "abcd".
        EXPECT_EQ(std::string(buffer.data(), length), c.wantString);
        EXPECT_EQ(buffer[length], '\0');
        EXPECT_EQ(ReadFileBytes(path), c.file) << "a read changed the file";
        break;
      }
      case Call::kWrite:
        // Every write case expects success, then exact bytes.
        EXPECT_TRUE(profile.WriteString(c.section, c.key, c.value, path.c_str()));
        EXPECT_EQ(ReadFileBytes(path), c.wantFile);
        break;
    }
  }
  // Leaves no file behind after the last case.
  std::remove(path.c_str());
}

}  // namespace profile_cases
