#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#if !defined(_WIN32)
#include <sys/wait.h>
#include <unistd.h>
#endif

#include "platform/sim/profile_file_native.h"
#include "tests/unit/settings/profile_cases.h"
#include "tests/unit/settings/temp_folder.h"

namespace {

#if !defined(_WIN32)
// Runs `write` as a user who may write the file but not read it: the test's own user, unless
// that is the superuser (who reads anything), then "nobody" in a child process.
bool WriteWithoutTheRightToRead(const std::string& path, const std::function<bool()>& write) {
  std::filesystem::permissions(path, std::filesystem::perms::owner_write |
                                         std::filesystem::perms::group_write |
                                         std::filesystem::perms::others_write);
  if (geteuid() != 0) return write();
  const pid_t child = fork();
  if (child == 0) {
    const bool dropped = setgid(65534) == 0 && setuid(65534) == 0;
    _exit(dropped ? (write() ? 1 : 0) : 2);
  }
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) != 2) << "could not become nobody";
  return WIFEXITED(status) && WEXITSTATUS(status) == 1;
}
#endif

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

// A file that is there but cannot be read is left as it was: writing it would lose its other
// lines.
TEST(NativeProfileFile, WriteToAFileThatCannotBeReadFailsAndKeepsIt) {
#if defined(_WIN32)
  GTEST_SKIP() << "file modes are a POSIX matter";
#else
  TempFolder folder;
  NativeProfileFile profile(folder / "Corvane.exe");
  const std::string path = folder / "t.ini";
  const std::string before = "[A]\r\nk=1\r\n[B]\r\nx=2\r\n";
  profile_cases::PutFileBytes(path, before);
  EXPECT_FALSE(WriteWithoutTheRightToRead(
      path, [&] { return profile.WriteString("A", "k", "5", path.c_str()); }));
  std::filesystem::permissions(path, std::filesystem::perms::owner_read,
                               std::filesystem::perm_options::add);
  EXPECT_EQ(profile_cases::ReadFileBytes(path), before);
#endif
}

}  // namespace
