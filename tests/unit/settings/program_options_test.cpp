/*
 * Drives the options dialog against fake controls, a recording sound player and a scripted file
 * browser, with a real settings file in a fresh temporary folder. Each test fills SettingsValues
 * and calls OnInitDialog to show them. It then acts as the user by changing the fakes directly and
 * calling the matching handler, as Click and ChoosePlayTime do. The expectations fix what the
 * dialog shows, which controls it enables, and that only OnOK writes the file. That file is
 * checked by its exact bytes or by loading it again with LoadSettings.
 */
#include "app/options/program_options.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "app/settings/settings_file.h"
#include "platform/sim/profile_file_native.h"
#include "res/resource_ids.h"
#include "tests/unit/settings/profile_cases.h"
#include "tests/unit/settings/settings_texts.h"
#include "tests/unit/settings/temp_folder.h"

namespace {

// The dialog's controls as a user sees them: check boxes, texts, enabled states, the slider and
// a combo box of seven items that can only be changed while enabled.
class FakeControls : public OptionsControls {
 public:
  // An id that was never set reads as false, empty text or disabled, because std::map::operator[]
  // inserts a default value; the expectations on controls the dialog never touched rely on this.
  bool IsChecked(int id) override { return checked[id]; }
  void SetChecked(int id, bool on) override { checked[id] = on; }
  std::string Text(int id) override { return texts[id]; }
  void SetText(int id, const std::string& text) override { texts[id] = text; }
  void Enable(int id, bool on) override { enabled[id] = on; }
  int SliderPosition() override { return slider; }
  void SetSliderPosition(int position) override {
    // Clamps to 1..10, so a requested 0 is stored as 1 and 15 as 10; tests that assign slider
    // directly bypass this clamp.
    slider = position < 1 ? 1 : position > 10 ? 10 : position;
  }
  int ComboSelection() override { return combo; }
  // Any index outside 0..6 clears the selection to -1, which is why a PlayTime of 9 opens with no
  // item selected.
  void SetComboSelection(int index) override { combo = (index >= 0 && index < 7) ? index : -1; }

  std::map<int, bool> checked;
  std::map<int, std::string> texts;
  std::map<int, bool> enabled;
  // 0 is a value SetSliderPosition can never produce, so reading 1 after OnInitDialog shows the
  // dialog set the slider.
  int slider = 0;
  int combo = -1;
};

struct RecordingSound : SoundPlayer {
  // Only appends the path; tests compare the whole list, so an empty list means nothing was
  // played.
  void PlayAsync(const std::string& path) override { played.push_back(path); }
  std::vector<std::string> played;
};

struct ScriptedBrowser : SoundFileBrowser {
  // An empty answer is the cancelled case, in which the sound file text must stay as it was.
  std::optional<std::string> ChooseSoundFile() override { return answer; }
  std::optional<std::string> answer;
};

// Members are built in declaration order: folder exists before profile and file take paths inside
// it, and dialog is built last with references to all the fakes.
struct OptionsFixture : ::testing::Test {
  TempFolder folder;
  NativeProfileFile profile{folder / "Corvane.exe"};
  std::string file = folder / "Norlith.ini";
  SettingsValues settings;
  FakeControls controls;
  RecordingSound sound;
  ScriptedBrowser browser;
  CProgramOptions dialog{controls, settings, profile, sound, browser};

  // A click on an automatic check box: it toggles, then its handler runs.
  void Click(int id, void (CProgramOptions::*handler)()) {
    // The box is flipped before the handler runs so the handler reads the new state; calling the
    // handler alone would leave the box as it was.
    controls.checked[id] = !controls.checked[id];
    (dialog.*handler)();
  }
  void ChoosePlayTime(int index) {
    // An ASSERT inside a void helper returns only from the helper; the caller goes on, but the
    // test is already failed.
    ASSERT_TRUE(controls.enabled[IDC_PLAY_TIME]) << "a disabled combo box takes no choice";
    // Sets the selection directly, as a user's pick would, then lets the dialog react.
    controls.combo = index;
    dialog.OnPlayTimeChanged();
  }
  // The defaults as shown: six boxes on, seven off, the combo on item 6 and enabled, speed 1 in
  // the group caption, and the three sound controls disabled while the sound box is off.
  void ExpectDefaultsShown() {
    for (int id : {IDC_ALWAYS_HINT, IDC_ALWAYS_ON_TOP, IDC_ALWAYS_PLAY_AGAIN, IDC_ROBOT, IDC_TRAM,
                   IDC_COLLAPSE})
      EXPECT_TRUE(controls.checked[id]) << id;
    for (int id : {IDC_MINIMIZE_TO_TRAY, IDC_PLAY_SOUND_ON_START, IDC_ALWAYS_NIL,
                   IDC_ALWAYS_BLIND_NIL, IDC_ALLOW_CANCEL, IDC_IN_PLACE, IDC_REMOVE_HAND})
      EXPECT_FALSE(controls.checked[id]) << id;
    EXPECT_EQ(controls.combo, 6);
    EXPECT_TRUE(controls.enabled[IDC_PLAY_TIME]);
    EXPECT_EQ(controls.slider, 1);
    EXPECT_EQ(controls.texts[IDC_SPEED_GROUP], "Play Speed        1  ");
    EXPECT_EQ(controls.texts[IDC_SOUND_FILE], "Norlith.wav");
    for (int id : {IDC_SOUND_FILE, IDC_PLAY_SOUND_BUTTON, IDC_BROWSE_SOUND})
      EXPECT_FALSE(controls.enabled[id]) << id;
  }
};

TEST_F(OptionsFixture, OpensWithTheValuesInMemory) {
  dialog.OnInitDialog();
  ExpectDefaultsShown();

  settings.PlaySpeed = 7;
  settings.PlaySoundOnStart2 = true;
  settings.SoundFile = "snd\\x.wav";
  settings.Collapse = true;
  settings.InPlace = true;  // both on shows both on
  settings.AlwaysPlayAgain = false;
  dialog.OnInitDialog();
  EXPECT_EQ(controls.texts[IDC_SPEED_GROUP], "Play Speed        7  ");
  EXPECT_EQ(controls.texts[IDC_SOUND_FILE], "snd\\x.wav");
  // Enabled because PlaySoundOnStart2 is now on.
  EXPECT_TRUE(controls.enabled[IDC_BROWSE_SOUND]);
  EXPECT_TRUE(controls.checked[IDC_COLLAPSE] && controls.checked[IDC_IN_PLACE]);
  // With AlwaysPlayAgain off the combo is disabled, yet it still shows item 6.
  EXPECT_FALSE(controls.enabled[IDC_PLAY_TIME]);
  EXPECT_EQ(controls.combo, 6);
}

TEST_F(OptionsFixture, AlwaysPlayAgainGatesThePlayTime) {
  settings.PlayTime = 2;  // "4 hour"
  dialog.OnInitDialog();
  // Turning the box off disables the combo and puts it on item 6, whatever PlayTime held.
  Click(IDC_ALWAYS_PLAY_AGAIN, &CProgramOptions::OnAlwaysPlayAgain);
  EXPECT_EQ(controls.combo, 6);
  EXPECT_FALSE(controls.enabled[IDC_PLAY_TIME]);
  // Turning it on again enables the combo but keeps item 6; the PlayTime of 2 is not brought back.
  Click(IDC_ALWAYS_PLAY_AGAIN, &CProgramOptions::OnAlwaysPlayAgain);
  EXPECT_TRUE(controls.enabled[IDC_PLAY_TIME]);
  EXPECT_EQ(controls.combo, 6);
  ChoosePlayTime(3);
  EXPECT_TRUE(controls.checked[IDC_ALWAYS_PLAY_AGAIN]);
  EXPECT_EQ(controls.combo, 3);
}

TEST_F(OptionsFixture, DeckBoxesWorkAsAPair) {
  dialog.OnInitDialog();
  // Clearing either box checks the other, so after such a click exactly one is on.
  Click(IDC_COLLAPSE, &CProgramOptions::OnCollapseClicked);
  EXPECT_FALSE(controls.checked[IDC_COLLAPSE]);
  EXPECT_TRUE(controls.checked[IDC_IN_PLACE]);
  Click(IDC_IN_PLACE, &CProgramOptions::OnInPlaceClicked);
  EXPECT_FALSE(controls.checked[IDC_IN_PLACE]);
  EXPECT_TRUE(controls.checked[IDC_COLLAPSE]);

  settings.Collapse = settings.InPlace = false;
  dialog.OnInitDialog();
  // Checking a box leaves the other unchecked; both may also be on, as the reopen test shows.
  Click(IDC_IN_PLACE, &CProgramOptions::OnInPlaceClicked);
  EXPECT_TRUE(controls.checked[IDC_IN_PLACE]);
  EXPECT_FALSE(controls.checked[IDC_COLLAPSE]);
}

TEST_F(OptionsFixture, SpeedCaptionFollowsTheSlider) {
  dialog.OnInitDialog();
  // Written straight into the fake, then OnHScroll reads it back; 10 shows that two digits fit the
  // caption.
  controls.slider = 10;
  dialog.OnHScroll();
  EXPECT_EQ(controls.texts[IDC_SPEED_GROUP], "Play Speed        10  ");
}

TEST_F(OptionsFixture, SoundControlsFollowTheirCheckBox) {
  dialog.OnInitDialog();
  // UpdateSoundControls is the handler of the sound box.
  Click(IDC_PLAY_SOUND_ON_START, &CProgramOptions::UpdateSoundControls);
  for (int id : {IDC_SOUND_FILE, IDC_PLAY_SOUND_BUTTON, IDC_BROWSE_SOUND})
    EXPECT_TRUE(controls.enabled[id]);
}

TEST_F(OptionsFixture, TestPlayResolvesBesideTheExecutable) {
  dialog.OnInitDialog();
  struct Case {
    const char* edit;
    std::vector<std::string> played;
  };
  const std::string folderName = GetModuleFolder(profile);
  // An empty edit plays nothing; a relative name, with or without subfolders, is joined to the
  // executable's folder with a backslash; a path with a drive letter is played as given.
  const Case cases[] = {{"", {}},
                        {"a.wav", {folderName + "\\a.wav"}},
                        {"snd\\b.wav", {folderName + "\\snd\\b.wav"}},
                        {"D:\\c.wav", {"D:\\c.wav"}}};
  for (const Case& c : cases) {
    sound.played.clear();
    controls.texts[IDC_SOUND_FILE] = c.edit;
    dialog.OnPlaySound();
    EXPECT_EQ(sound.played, c.played) << c.edit;
  }
}

TEST_F(OptionsFixture, BrowseFillsOnlyTheSoundFile) {
  dialog.OnInitDialog();
  controls.checked[IDC_ROBOT] = false;  // not exchanged by a browse
  browser.answer = std::nullopt;
  dialog.OnBrowseSound();
  EXPECT_EQ(controls.texts[IDC_SOUND_FILE], "Norlith.wav");
  browser.answer = "C:\\Media\\ding.wav";
  dialog.OnBrowseSound();
  EXPECT_EQ(controls.texts[IDC_SOUND_FILE], "C:\\Media\\ding.wav");
  EXPECT_EQ(dialog.soundFileText, "C:\\Media\\ding.wav");
  // robotCheck still holds 1 although the box was cleared, so a browse reads no other control
  // back.
  EXPECT_EQ(dialog.robotCheck, 1);
}

TEST_F(OptionsFixture, DefaultsResetTheControlsOnlyAndOkWritesThem) {
  settings.PlaySpeed = 9;
  settings.AlwaysHint = false;
  settings.PlaySoundOnStart2 = true;
  settings.SoundFile = "x.wav";
  settings.Tram = false;
  settings.Cancel = true;
  settings.PlayTime = 1;
  dialog.OnInitDialog();
  const SettingsValues before = settings;
  controls.texts[IDC_SOUND_FILE] = "edited.wav";
  // OnDefaults resets only the controls: settings keep their old values and the file is not
  // created.
  dialog.OnDefaults();
  ExpectDefaultsShown();
  EXPECT_EQ(settings.PlaySpeed, before.PlaySpeed);
  EXPECT_FALSE(std::filesystem::exists(file)) << "only OK writes";
  dialog.OnOK();
  // OnOK writes the controls as shown, so the file equals a default save although settings held
  // other values.
  EXPECT_EQ(profile_cases::ReadFileBytes(file), std::string(kDefaultSettingsFileText));
}

TEST_F(OptionsFixture, OkWritesWhatIsShownAndTheHiddenStatesUnchanged) {
  profile_cases::PutFileBytes(file, "[GENERAL]\r\nAlwaysOnTop:=0\r\n; mine\r\n");
  LoadSettings(profile, settings);
  settings.PlayTime = 9;  // opens with no item selected
  settings.Tram = false;
  settings.Cancel = true;
  dialog.OnInitDialog();
  // 9 is outside 0..6, so SetComboSelection leaves no item selected.
  EXPECT_EQ(controls.combo, -1);
  controls.slider = 4;
  controls.checked[IDC_ALWAYS_NIL] = true;  // a check box without a handler
  dialog.OnOK();
  SettingsValues reloaded;
  LoadSettings(profile, reloaded);
  EXPECT_EQ(reloaded.PlaySpeed, 4);
  // No selection is saved as PlayTime -1.
  EXPECT_EQ(reloaded.PlayTime, -1);
  EXPECT_TRUE(reloaded.AlwaysPlayAgain);  // the range rule, on reload
  EXPECT_FALSE(reloaded.AlwaysOnTop);
  EXPECT_TRUE(reloaded.always_nil);
  EXPECT_FALSE(reloaded.Tram);
  EXPECT_TRUE(reloaded.Cancel);
  const std::string text = *profile_cases::ReadFileBytes(file);
  // rfind from position 0 tests that the text starts with this: the user's lines keep their place
  // and AlwaysHint is added after the last line of GENERAL.
  EXPECT_EQ(text.rfind("[GENERAL]\r\nAlwaysOnTop:=0\r\n; mine\r\nAlwaysHint:=1\r\n", 0), 0u);
  EXPECT_NE(text.find("PlayTime:=-1\r\n"), std::string::npos);
}

}  // namespace
