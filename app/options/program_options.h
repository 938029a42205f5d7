#pragma once

#include <string>

#include "app/options/options_ports.h"
#include "model/settings_values.h"
#include "platform/profile_file.h"

// The options dialog's decisions. It shows the settings values in memory, keeps a few controls
// consistent while open, and its OK writes every key to the settings file; it never changes a
// settings value itself (the caller reloads the file after OK).
//
// The members mirror the check boxes and the sound edit; "exchange in" copies the controls into
// them, "exchange out" the other way. Some handlers compare a member's state before and after
// an exchange, so the members are kept exactly as the dialog's own state, not derived.
class CProgramOptions {
 public:
  CProgramOptions(OptionsControls& controls, const SettingsValues& settings, ProfileFile& profile,
                  SoundPlayer& sound, SoundFileBrowser& browser);

  // After the window side has filled the combo box, set the slider's range and the icons.
  void OnInitDialog();
  void LoadFromSettings();
  void UpdateSoundControls();
  void OnAlwaysPlayAgain();
  void OnPlayTimeChanged();
  void OnCollapseClicked();
  void OnInPlaceClicked();
  void OnHScroll();
  void OnPlaySound();
  void OnBrowseSound();
  void OnDefaults();
  // Saves, then the closing exchange; the window side then ends the dialog with OK.
  void OnOK();
  void SaveToSettings();
  void DoDataExchange(bool controlsToMembers);

  int alwaysOnTopCheck = 0;
  int alwaysHintCheck = 0;
  int minimizeToTrayCheck = 0;
  int alwaysPlayAgainCheck = 0;
  int playSoundCheck = 0;
  std::string soundFileText;
  int removeHandCheck = 0;
  int collapseCheck = 0;
  int inPlaceCheck = 0;
  int robotCheck = 0;
  int tramCheck = 0;
  int cancelCheck = 0;
  int alwaysNilCheck = 0;
  int alwaysBlindNilCheck = 0;

 private:
  void ShowSpeedCaption();

  OptionsControls& controls_;
  const SettingsValues& settings_;
  ProfileFile& profile_;
  SoundPlayer& sound_;
  SoundFileBrowser& browser_;
};

// The speed group box's caption for a slider position.
std::string SpeedCaption(int position);

// The play-time item that stands for no limit.
inline constexpr int kNeverStopItem = 6;
