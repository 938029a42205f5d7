// The main window with a settings file that is damaged or cannot be written: it starts, plays
// with values in their ranges, and loses nothing of the file.
#include "app/settings/settings_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/sim/profile_file_native.h"
#include "tests/e2e/hardening/hardening_fixture.h"

namespace {

// The settings file beside an executable in a fresh folder, read through the real profile rules.
class FileSettings : public SettingsSource {
 public:
  explicit FileSettings(ProfileFile& profile) : profile_(profile) {}
  void Load(SettingsValues& values) override { LoadSettings(profile_, values); }
  std::string ModuleFolder() override { return GetModuleFolder(profile_); }

 private:
  ProfileFile& profile_;
};

// A file the user may read but not write (read-only, or on a read-only share): every write fails
// as the platform's call fails.
class ReadOnlyProfile : public ProfileFile {
 public:
  explicit ReadOnlyProfile(ProfileFile& file) : file_(file) {}
  std::int32_t ReadInt(const char* s, const char* k, std::int32_t d, const char* p) override {
    return file_.ReadInt(s, k, d, p);
  }
  std::uint32_t ReadString(const char* s, const char* k, const char* d, char* b, std::uint32_t n,
                           const char* p) override {
    return file_.ReadString(s, k, d, b, n, p);
  }
  bool WriteString(const char*, const char*, const char*, const char*) override { return false; }
  std::uint32_t ModuleFileName(char* b, std::uint32_t n) override {
    return file_.ModuleFileName(b, n);
  }

 private:
  ProfileFile& file_;
};

std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

class SettingsFileHardening : public Hardening {
 protected:
  SettingsFileHardening() {
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
  }
  ~SettingsFileHardening() override { std::filesystem::remove_all(folder); }

  void WriteIni(const std::string& bytes) { std::ofstream(iniPath, std::ios::binary) << bytes; }

  // A fresh folder per test, named after it.
  std::filesystem::path folder =
      std::filesystem::temp_directory_path() /
      ("corvane_hardening_" +
       std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
  std::string iniPath = (folder / "Norlith.ini").string();
  NativeProfileFile file{(folder / "Corvane.exe").string()};
};

TEST_F(SettingsFileHardening, DamagedFileStartsWithValuesInRangeAndPlays) {
  // Out-of-range and unreadable values, a NUL, a line torn off, a section without its bracket.
  std::string damaged =
      "[SPEED\r\n[SPEED]\r\nPlaySpeed:=-7\r\n[AUTO-PLAY]\r\nPlayTime:=fast\r\n"
      "AlwaysPlayAgain:=";
  damaged += '\0';
  damaged += "\x01\xff\r\n[GENERAL]\r\nAlwaysOnTop:=0\r\nAlwaysHint:=0x";
  WriteIni(damaged);
  FileSettings source(file);
  settingsSource = &source;
  StartAutoPlay();
  EXPECT_EQ(app.settings.PlaySpeed, 1);
  EXPECT_FALSE(app.settings.AlwaysOnTop);
  Play(15000);
  EXPECT_GT(userMoves, 0);
  EXPECT_EQ(PressesOffTheBrowser(), 0);
  EXPECT_EQ(ReadBytes(iniPath), damaged);  // only the options dialog writes
}

TEST_F(SettingsFileHardening, ReadOnlyFileKeepsItsBytesAndTheProgramRunsOn) {
  const std::string saved =
      "[SPEED]\r\nPlaySpeed:=2\r\n[GENERAL]\r\nAlwaysOnTop:=0\r\nAlwaysHint:=0\r\n";
  WriteIni(saved);
  ReadOnlyProfile readOnly(file);
  FileSettings source(readOnly);
  settingsSource = &source;
  StartAutoPlay();
  EXPECT_EQ(app.settings.PlaySpeed, 2);
  dlg->OnCommand(kIdAutoPlay);  // off again, for the options dialog
  ASSERT_FALSE(app.flags.autoPlayOn);

  // The options dialog's OK: the save fails on every key, and the reload reads the file as it is.
  dialogs.optionsAnswer = true;
  dialogs.whileOptions = [&] {
    SettingsValues changed = app.settings;
    changed.PlaySpeed = 7;
    changed.AlwaysHint = true;
    SaveSettings(readOnly, changed);
  };
  dlg->OnProgramOptions();
  EXPECT_EQ(ReadBytes(iniPath), saved);
  EXPECT_EQ(app.settings.PlaySpeed, 2);
  EXPECT_FALSE(app.settings.AlwaysHint);

  dlg->OnCommand(kIdAutoPlay);
  ASSERT_TRUE(app.flags.autoPlayOn);
  const int movesBefore = userMoves;
  Play(15000);
  EXPECT_GT(userMoves, movesBefore);
  EXPECT_EQ(illegalMoves, 0);
}

}  // namespace
