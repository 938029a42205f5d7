/*
 * Checks LoadSettings and SaveSettings against a real file beside a fake executable path, along
 * with CConfig's file path and ResolvePath. Files are written as raw bytes with PutFileBytes and
 * read back with ReadFileBytes, so tests compare exact text, CRLF line ends and key order
 * included. The load tests fix the rules applied on reading: speed outside 1..10 becomes 1, a
 * PlayTime below six turns AlwaysPlayAgain on, and any non-zero flag is true. They also show that
 * a load never writes or creates the file.
 */
#include "app/settings/settings_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/settings/config.h"
#include "platform/sim/profile_file_native.h"
#include "tests/unit/settings/profile_cases.h"
#include "tests/unit/settings/settings_texts.h"
#include "tests/unit/settings/temp_folder.h"

namespace {

using profile_cases::PutFileBytes;
using profile_cases::ReadFileBytes;

// The settings file of a program that lives in a fresh folder.
struct SettingsFixture : ::testing::Test {
  TempFolder folder;
  NativeProfileFile profile{folder / "Corvane.exe"};
  std::string file = folder / "Norlith.ini";
  // Each call reads the file again into a fresh SettingsValues seeded with values no default
  // equals.
  SettingsValues Load() {
    SettingsValues values;
    values.PlaySpeed = 99;  // proof that every value is set by the load
    values.SoundFile = "stale";
    LoadSettings(profile, values);
    return values;
  }
};

TEST_F(SettingsFixture, NoFileGivesEveryDefaultAndCreatesNothing) {
  const SettingsValues loaded = Load();
  const SettingsValues defaults;
  EXPECT_EQ(loaded.PlaySpeed, defaults.PlaySpeed);
  EXPECT_EQ(loaded.SoundFile, "Norlith.wav");
  SaveSettings(profile, loaded);  // the whole set, compared through the written text
  const auto written = ReadFileBytes(file);
  std::filesystem::remove(file);
  SaveSettings(profile, defaults);
  // Two saves, one of loaded values and one of plain defaults, compare every field at once without
  // listing the members.
  EXPECT_EQ(written, ReadFileBytes(file));
  std::filesystem::remove(file);
  Load();
  // The file was removed just before, so this proves a load creates nothing.
  EXPECT_FALSE(std::filesystem::exists(file));
}

TEST_F(SettingsFixture, SaveOnNoFileCreatesSixteenKeysInTheWriteOrder) {
  // SPEED comes first here, while a file that already has GENERAL keeps it first, as a later test
  // shows.
  SaveSettings(profile, SettingsValues{});
  EXPECT_EQ(ReadFileBytes(file), std::string(kDefaultSettingsFileText));
}

TEST_F(SettingsFixture, SpeedOutsideOneToTenLoadsAsOne) {
  // Out of range or non-numeric text falls back to 1 and not to the nearer bound: 11 loads as 1,
  // not 10.
  const std::pair<const char*, int> cases[] = {{"0", 1},   {"11", 1}, {"-3", 1},
                                               {"10", 10}, {"7", 7},  {"x", 1}};
  for (const auto& [stored, loaded] : cases) {
    PutFileBytes(file, std::string("[SPEED]\r\nPlaySpeed:=") + stored + "\r\n");
    EXPECT_EQ(Load().PlaySpeed, loaded) << stored;
  }
}

TEST_F(SettingsFixture, PlayTimeBelowSixTurnsAlwaysPlayAgainOnAndAboveStays) {
  struct Case {
    const char* playTime;
    int wantPlayTime;
    bool wantAlwaysPlayAgain;
  };
  const Case cases[] = {
      {"2", 2, true}, {"-1", -1, true}, {"0", 0, true}, {"6", 6, false}, {"9", 9, false}};
  for (const Case& c : cases) {
    PutFileBytes(
        file, std::string("[AUTO-PLAY]\r\nAlwaysPlayAgain:=0\r\nPlayTime:=") + c.playTime + "\r\n");
    for (int load = 0; load < 2; ++load) {  // at every load, and the file stays as it was
      const SettingsValues v = Load();
      EXPECT_EQ(v.PlayTime, c.wantPlayTime) << c.playTime;
      EXPECT_EQ(v.AlwaysPlayAgain, c.wantAlwaysPlayAgain) << c.playTime;
    }
    // 13 is the length of "[AUTO-PLAY]\r\n" (11 plus 2), so the stored 0 is still the first key
    // and the forced true lives only in memory.
    EXPECT_EQ(ReadFileBytes(file)->find("AlwaysPlayAgain:=0"), 13u);
  }
}

TEST_F(SettingsFixture, AnyNonZeroFlagIsOnAndIsSavedAsOne) {
  // always_nil and always_blind_nil are written without the colon the other keys carry.
  PutFileBytes(file, "[GENERAL]\r\nAlwaysHint:=7\r\n[GAME]\r\nalways_nil=-2\r\n");
  const SettingsValues v = Load();
  EXPECT_TRUE(v.AlwaysHint);
  EXPECT_TRUE(v.always_nil);
  SaveSettings(profile, v);
  const std::string text = *ReadFileBytes(file);
  EXPECT_NE(text.find("AlwaysHint:=1\r\n"), std::string::npos);
  EXPECT_NE(text.find("always_nil=1\r\n"), std::string::npos);
}

TEST_F(SettingsFixture, KeysAreReadFromTheirOwnSectionsWithTheirColon) {
  // Section and key names match regardless of case: [general] and alwaysontop: find AlwaysOnTop:,
  // and robot: finds Robot:.
  PutFileBytes(file,
               "[general]\r\nalwaysontop:=0\r\n[SPEED]\r\nPlaySpeed=5\r\nPlayTime:=2\r\n"
               "[MULTIPLAYER]\r\nrobot:=0\r\nTram:=0\r\nCancel:=1\r\n"
               "[SOUND]\r\nSoundFile:=  \"snd\\a b.wav\"  \r\nPlaySoundOnStart2:=1\r\n");
  const SettingsValues v = Load();
  EXPECT_FALSE(v.AlwaysOnTop);
  EXPECT_EQ(v.PlaySpeed, 1);  // the key without its colon is another key
  // PlayTime is read only from AUTO-PLAY, so the one under SPEED leaves the default 6.
  EXPECT_EQ(v.PlayTime, 6);   // in the wrong section
  EXPECT_FALSE(v.Robot);
  EXPECT_FALSE(v.Tram);
  EXPECT_TRUE(v.Cancel);
  // Surrounding spaces and double quotes are stripped; the inner space stays.
  EXPECT_EQ(v.SoundFile, "snd\\a b.wav");
  EXPECT_TRUE(v.PlaySoundOnStart2);
}

TEST_F(SettingsFixture, AnExistingSectionKeepsItsPlaceAndGainsTheOtherKeys) {
  PutFileBytes(file, "[GENERAL]\r\nAlwaysOnTop:=0\r\n");
  SettingsValues v = Load();
  EXPECT_FALSE(v.AlwaysOnTop);
  EXPECT_TRUE(v.AlwaysHint);
  SaveSettings(profile, v);
  // GENERAL keeps its place at the top and gains its two missing keys after AlwaysOnTop; the
  // missing sections follow in the write order.
  EXPECT_EQ(ReadFileBytes(file),
            "[GENERAL]\r\nAlwaysOnTop:=0\r\nAlwaysHint:=1\r\nMinimizeToTray:=0\r\n"
            "[SPEED]\r\nPlaySpeed:=1\r\n"
            "[DECK]\r\nCollapse:=1\r\nInPlace:=0\r\nRemoveHand:=0\r\n"
            "[AUTO-PLAY]\r\nAlwaysPlayAgain:=1\r\nPlayTime:=6\r\n"
            "[SOUND]\r\nPlaySoundOnStart2:=0\r\nSoundFile:=Norlith.wav\r\n"
            "[GAME]\r\nalways_nil=0\r\nalways_blind_nil=0\r\n"
            "[MULTIPLAYER]\r\nRobot:=1\r\nTram:=1\r\nCancel:=0\r\n");
}

TEST_F(SettingsFixture, DamagedFilesLoadWithoutWriting) {
  std::string binary;
  // 5000 bytes of non-text content.
  for (int i = 0; i < 5000; ++i) binary += static_cast<char>((i * 7919 + 13) % 256);
  const std::string files[] = {
      "",
      binary,
      "[SPEED]\r\nPlaySpeed:=" + std::string(100000, '9') + "\r\n",
      "[SOUND]\r\nSoundFile:=" + std::string(70000, 'a') + "\r\n",
      std::string(3'000'000, '[') + "\r\n[SPEED]\r\nPlaySpeed:=4\r\n",
      "[SPEED]\r\nPlaySpeed:=4\r\nPlaySpeed:=5\r\n[SPEED]\r\nPlaySpeed:=6\r\n",
  };
  for (const std::string& bytes : files) {
    PutFileBytes(file, bytes);
    const SettingsValues v = Load();
    EXPECT_GE(v.PlaySpeed, 1);
    EXPECT_LE(v.PlaySpeed, 10);
    // Even the 70000-character value loads as at most 32766 characters.
    EXPECT_LE(v.SoundFile.size(), 32766u);
    // Every damaged file is left byte for byte as it was.
    EXPECT_EQ(ReadFileBytes(file), bytes);
  }
  // The file left in place is the last one, with duplicate keys and sections.
  EXPECT_EQ(Load().PlaySpeed, 4);  // the first of duplicate keys and sections
}

TEST(ConfigPath, TheSettingsFileSitsBesideTheExecutable) {
  struct Case {
    std::string executable;
    std::string wantPath;
    std::string wantFolder;
  };
  // deep is 244 characters, so the executable and the settings name each make 255, under 260;
  // deeper is 254, so "a.exe" fits at 259 but "Norlith.ini" would need 265.
  const std::string deep = "C:\\" + std::string(240, 'd') + "\\";
  const std::string deeper = "C:\\" + std::string(250, 'd') + "\\";
  const Case cases[] = {
      {"C:\\Prog\\Corvane.exe", "C:\\Prog\\Norlith.ini", "C:\\Prog"},
      {"C:\\Corvane.exe", "C:\\Norlith.ini", "C:"},
      {"Corvane.exe", "", ""},  // no folder: refused
      {deep + "Corvane.exe", deep + "Norlith.ini", deep.substr(0, deep.size() - 1)},
      {deep + std::string(30, 'x'), "", ""},                        // cut by the 260 characters
      {deeper + "a.exe", "", deeper.substr(0, deeper.size() - 1)},  // no room for the name
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.executable);
    NativeProfileFile profile(c.executable);
    const CConfig config(profile);
    // A refused path comes back as an empty string, while the folder may still be found, as in the
    // deeper case.
    EXPECT_EQ(std::string(config.path), c.wantPath);
    EXPECT_EQ(GetModuleFolder(profile), c.wantFolder);
  }
}

TEST(ConfigPath, ARefusedPathReadsDefaultsAndWritesNothing) {
  TempFolder folder;
  NativeProfileFile profile("Corvane.exe");
  const CConfig config(profile);
  EXPECT_EQ(config.GetInt("SPEED", "PlaySpeed:", 3), 3);
  EXPECT_EQ(config.GetString("SOUND", "SoundFile:", "a.wav"), "a.wav");
  config.WriteInt("SPEED", "PlaySpeed:", 3);
  // The check is relative to the working folder, since the executable path had no folder.
  EXPECT_FALSE(std::filesystem::exists("Norlith.ini"));
}

// The base is tidied: forward slashes and runs of separators become one backslash and a trailing
// one is dropped. The relative part is appended unchanged, its own slashes kept, and a path with a
// drive is returned as given.
TEST(ResolvePath, JoinsRelativePathsOntoTheFolder) {
  struct Case {
    const char* base;
    const char* path;
    const char* want;
  };
  const Case cases[] = {
      {"C:\\Prog", "Norlith.wav", "C:\\Prog\\Norlith.wav"},
      {"C:\\Prog", "snd\\a.wav", "C:\\Prog\\snd\\a.wav"},
      {"C:\\Prog", "D:\\snd\\a.wav", "D:\\snd\\a.wav"},
      {"E:/x", "D:/snd//a.wav", "D:/snd//a.wav"},  // a drive's path is not touched
      {"C:/Prog//x", "a.wav", "C:\\Prog\\x\\a.wav"},
      {"C:\\Prog\\\\\\x\\", "a.wav", "C:\\Prog\\x\\a.wav"},
      {"C:\\Prog", "snd/a.wav", "C:\\Prog\\snd/a.wav"},
      {"C:\\Prog", "noext", "C:\\Prog\\noext"},
      {"C:\\Prog", "a.b.wav", "C:\\Prog\\a.b.wav"},
      {"C:\\Prog", "dir.d\\name", "C:\\Prog\\dir.d\\name"},
      {"C:", "a.wav", "C:\\a.wav"},
      {"", "a.wav", "\\a.wav"},
      {"\\\\server\\share", "a.wav", "\\server\\share\\a.wav"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ResolvePath(c.base, c.path), c.want) << c.base << " + " << c.path;
}

TEST(ResolvePath, PartsLongerThan255AreRefused) {
  const std::string name255(255, 'n');
  // A 255-character name is accepted and one character more is refused; refusal is an empty
  // string.
  EXPECT_EQ(ResolvePath("C:\\P", name255.c_str()), "C:\\P\\" + name255);
  EXPECT_EQ(ResolvePath("C:\\P", (name255 + "n").c_str()), "");
  EXPECT_EQ(ResolvePath("C:\\P", (std::string(255, 'd') + "\\a.wav").c_str()), "");
  EXPECT_EQ(ResolvePath("C:\\P", ("a." + std::string(255, 'e')).c_str()), "");
  EXPECT_EQ(ResolvePath("C:\\" + std::string(300, 'b'), "a.wav"), "");
  const std::string withDrive = "D:\\" + std::string(400, 'x');
  // A path with a drive is returned untouched even at 403 characters, since it is not joined.
  EXPECT_EQ(ResolvePath("C:\\P", withDrive.c_str()), withDrive);
}

}  // namespace
