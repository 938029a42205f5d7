/*
 * Checks WinProfileFile against the shared table of profile cases, using a file in the temporary
 * folder. It also checks that ModuleFileName returns the test executable's full path.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/win32/profile/win_profile_file.h"
#include "platform/win32/windows_api.h"
#include "tests/unit/settings/profile_cases.h"

namespace {

std::string TempFilePath(const char* name) {
  char folder[MAX_PATH] = {};
  GetTempPathA(MAX_PATH, folder);
  return std::string(folder) + name;
}

TEST(WinProfileFile, AnswersTheSharedTable) {
  WinProfileFile profile;
  profile_cases::RunProfileCases(profile, TempFilePath("corvane_profile_cases.ini"));
}

TEST(WinProfileFile, ModuleFileNameIsTheExecutablesFullPath) {
  WinProfileFile profile;
  char path[260] = {};
  const std::uint32_t length = profile.ModuleFileName(path, sizeof path);
  ASSERT_GT(length, 3u);
  // A colon in the second character means the path starts with a drive letter.
  EXPECT_EQ(path[1], ':');
  EXPECT_NE(std::string(path).find("win32_settings_tests"), std::string::npos);
}

}  // namespace
