// Random files and paths, a fixed seed and a bounded number of rounds: the profile rules and
// ResolvePath must never read or write out of bounds (the sanitizer build checks that) and must
// keep their promises on any input.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "app/settings/settings_file.h"
#include "platform/sim/profile_file_native.h"

namespace {

// Joins up to maxPieces fragments, each a piece of profile syntax (brackets, line ends, quotes,
// number prefixes, a NUL) or, with chance 16 in 256, a random byte.
std::string RandomText(std::mt19937& rng, std::size_t maxPieces) {
  static const char* const kPieces[] = {"[",   "]",          "=",  ";",    "\r",
                                        "\n",  "\r\n",       " ",  "\t",   "\"",
                                        "'",   "S",          "s",  "k",    "K",
                                        "j",   "0x",         "-",  "+",    "7",
                                        "42",  "0",          "ab", "\0",   "\xEF\xBB\xBF",
                                        "[S]", "[T]",        "k=", "\xFF", "0b",
                                        "0o",  "99999999999"};
  std::uniform_int_distribution<std::size_t> piece(0, std::size(kPieces) - 1);
  std::uniform_int_distribution<std::size_t> count(0, maxPieces);
  std::uniform_int_distribution<int> byte(0, 255);
  std::string text;
  for (std::size_t n = count(rng); n > 0; --n) {
    if (byte(rng) < 16) {
      text += static_cast<char>(byte(rng));
    } else {
      const char* p = kPieces[piece(rng)];
      // The NUL piece is an empty C string, so its zero byte is appended explicitly.
      text += (*p == '\0') ? std::string(1, '\0') : std::string(p);
    }
  }
  return text;
}

TEST(ProfileFuzz, WritesReadBackAndLeaveOtherKeysAlone) {
  // A fixed seed replays the same 20000 inputs on every run.
  std::mt19937 rng(20261214);
  const char* const sections[] = {"S", "T", "s"};
  const char* const keys[] = {"k", "K", "j"};
  for (int round = 0; round < 20000; ++round) {
    const std::string before = RandomText(rng, 40);
    const char* section = sections[rng() % 3];
    const char* key = keys[rng() % 3];
    const std::string value = "v" + std::to_string(rng() % 1000);
    // After writing, the key must read back the written value. Every other pair among S/T and k/j
    // must read the same before and after.
    const std::string after = profile_text::WithValue(before, section, key, value);
    const profile_text::Lookup found = profile_text::FindKey(after, section, key);
    ASSERT_TRUE(found.value) << testing::PrintToString(before);
    ASSERT_EQ(*found.value, value) << testing::PrintToString(before);
    for (const char* otherSection : {"S", "T"})
      for (const char* otherKey : {"k", "j"}) {
        // Names compare without case, so a pair such as s/K counts as S/k and is skipped.
        const bool same = (std::tolower(*otherSection) == std::tolower(*section)) &&
                          (std::tolower(*otherKey) == std::tolower(*key));
        if (same) continue;
        const auto a = profile_text::FindKey(before, otherSection, otherKey);
        const auto b = profile_text::FindKey(after, otherSection, otherKey);
        ASSERT_EQ(a.found, b.found) << testing::PrintToString(before);
        ASSERT_EQ(a.value, b.value) << testing::PrintToString(before);
      }
    (void)profile_text::ParseInt(before);
    char small[7];
    // A 7-byte buffer must come back terminated, with length at most 6.
    const std::uint32_t length = profile_text::CopyValue(before, small, sizeof small);
    ASSERT_LT(length, sizeof small);
    ASSERT_EQ(small[length], '\0');
  }
}

// Paths mix both separators, a drive colon and spaces. Every tenth round allows up to 700
// characters instead of 40.
TEST(ProfileFuzz, ResolvePathStaysWithinItsLimits) {
  std::mt19937 rng(7);
  const char alphabet[] = {'a', 'b', '.', '\\', '/', ':', 'C', ' '};
  auto randomPath = [&](std::size_t maxLength) {
    std::string s(rng() % (maxLength + 1), 'a');
    for (char& c : s) c = alphabet[rng() % sizeof alphabet];
    return s;
  };
  for (int round = 0; round < 20000; ++round) {
    const std::size_t limit = (round % 10 == 0) ? 700 : 40;
    const std::string base = randomPath(limit);
    const std::string path = randomPath(limit);
    const std::string resolved = ResolvePath(base, path.c_str());
    // A path with ':' as its second character must come back unchanged.
    if (path.size() >= 2 && path[1] == ':') {
      ASSERT_EQ(resolved, path);
    } else if (!resolved.empty()) {
      // The normalised base folder, then the path as given.
      ASSERT_GE(resolved.size(), path.size() + 1);
      // Removing the given path from the end leaves the folder. It must end in a backslash, with
      // no doubled backslash and no forward slash. An empty result is accepted.
      const std::string folder = resolved.substr(0, resolved.size() - path.size());
      ASSERT_EQ(resolved.substr(folder.size()), path);
      ASSERT_EQ(folder.back(), '\\') << base << " + " << path;
      ASSERT_EQ(folder.find("\\\\"), std::string::npos) << base << " + " << path;
      ASSERT_EQ(folder.find('/'), std::string::npos) << base << " + " << path;
    }
  }
}

}  // namespace
