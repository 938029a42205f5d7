#include <gtest/gtest.h>

#include <string>

#include "platform/sim/profile_file_native.h"
#include "tests/unit/settings/profile_cases.h"
#include "tests/unit/settings/temp_folder.h"

namespace {

TEST(NativeProfileFile, AnswersTheSharedTableAsThePlatformDoes) {
  TempFolder folder;
  NativeProfileFile profile(folder / "Corvane.exe");
  profile_cases::RunProfileCases(profile, folder / "t.ini");
}

// Where the platform's own calls rewrite the whole file in their layout, ours keep every other
// line byte for byte: blank lines, odd spacing, comments and LF line ends stay.
TEST(NativeProfileFile, WriteKeepsEveryOtherLineByteForByte) {
  using namespace std::string_literals;
  struct Case {
    std::string before;
    const char* section;
    const char* key;
    std::string after;
  };
  const Case cases[] = {
      {"[A]\n  k = old \n; note\n\n[B]\nx=1\n", "A", "k", "[A]\nk=v\n; note\n\n[B]\nx=1\n"},
      {"[A]\n  k = old \n; note\n\n[B]\nx=1\n", "A", "j",
       "[A]\n  k = old \n; note\nj=v\r\n\n[B]\nx=1\n"},
      {"  junk  \r\n\r\n[A]\r\nk=1\r\n\r\n", "C", "k",
       "  junk  \r\n\r\n[A]\r\nk=1\r\n\r\n[C]\r\nk=v\r\n"},
      {"[A]\r\nz=a\0b\r\n"s, "A", "k", "[A]\r\nz=a\0b\r\nk=v\r\n"s},
  };
  TempFolder folder;
  NativeProfileFile profile(folder / "Corvane.exe");
  const std::string path = folder / "t.ini";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.after);
    profile_cases::PutFileBytes(path, c.before);
    ASSERT_TRUE(profile.WriteString(c.section, c.key, "v", path.c_str()));
    EXPECT_EQ(profile_cases::ReadFileBytes(path), c.after);
  }
}

TEST(NativeProfileFile, ModuleFileNameIsCutLikeThePlatformCall) {
  NativeProfileFile profile("/opt/corvane/Corvane.exe");
  char buffer[40];
  ASSERT_EQ(profile.ModuleFileName(buffer, sizeof buffer), 24u);
  EXPECT_STREQ(buffer, "\\opt\\corvane\\Corvane.exe");
  char small[8] = "ZZZZZZZ";
  EXPECT_EQ(profile.ModuleFileName(small, 5), 5u);  // cut, and no NUL
  EXPECT_EQ(std::string(small, 7), "\\opt\\ZZ");
}

TEST(NativeProfileFile, WriteIntoAFolderThatIsMissingFails) {
  TempFolder folder;
  NativeProfileFile profile(folder / "Corvane.exe");
  const std::string path = folder / "missing/t.ini";
  EXPECT_FALSE(profile.WriteString("A", "k", "1", path.c_str()));
  EXPECT_EQ(profile.ReadInt("A", "k", 9, path.c_str()), 9);
}

}  // namespace
