/*
 * Runs the options dialog over abstract controls. The int members mirror the check boxes and the
 * string mirrors the sound edit; DoDataExchange copies them in one direction or the other, while
 * the combo box and slider are read and set on the controls directly. Loading and defaults fill
 * the members, push them out, then re-run the sound and play-again rules. The click handlers keep
 * play time, collapse and in-place consistent, and SaveToSettings writes a fresh SettingsValues
 * through the profile.
 */
#include "app/options/program_options.h"

#include <cstdio>

#include "app/settings/settings_file.h"
#include "res/resource_ids.h"

std::string SpeedCaption(int position) {
  char text[40];
  std::snprintf(text, sizeof text, "Play Speed        %d  ", position);
  return text;
}

CProgramOptions::CProgramOptions(OptionsControls& controls, const SettingsValues& settings,
                                 ProfileFile& profile, SoundPlayer& sound,
                                 SoundFileBrowser& browser)
    : controls_(controls),
      settings_(settings),
      profile_(profile),
      sound_(sound),
      browser_(browser) {}

void CProgramOptions::DoDataExchange(bool controlsToMembers) {
  // A nonzero member shows as checked, and reading back stores exactly 1 or 0.
  auto check = [&](int id, int& member) {
    if (controlsToMembers)
      member = controls_.IsChecked(id) ? 1 : 0;
    else
      controls_.SetChecked(id, member != 0);
  };
  check(IDC_ALWAYS_ON_TOP, alwaysOnTopCheck);
  check(IDC_ALWAYS_HINT, alwaysHintCheck);
  check(IDC_MINIMIZE_TO_TRAY, minimizeToTrayCheck);
  check(IDC_ALWAYS_PLAY_AGAIN, alwaysPlayAgainCheck);
  check(IDC_PLAY_SOUND_ON_START, playSoundCheck);
  if (controlsToMembers)
    soundFileText = controls_.Text(IDC_SOUND_FILE);
  else
    controls_.SetText(IDC_SOUND_FILE, soundFileText);
  check(IDC_REMOVE_HAND, removeHandCheck);
  check(IDC_COLLAPSE, collapseCheck);
  check(IDC_IN_PLACE, inPlaceCheck);
  check(IDC_ROBOT, robotCheck);
  check(IDC_TRAM, tramCheck);
  check(IDC_ALLOW_CANCEL, cancelCheck);
  check(IDC_ALWAYS_NIL, alwaysNilCheck);
  check(IDC_ALWAYS_BLIND_NIL, alwaysBlindNilCheck);
}

void CProgramOptions::OnInitDialog() {
  DoDataExchange(false);  // the constructor's zeros and empty text first
  LoadFromSettings();
}

void CProgramOptions::LoadFromSettings() {
  auto bit = [](bool value) { return value ? 1 : 0; };
  alwaysHintCheck = bit(settings_.AlwaysHint);
  minimizeToTrayCheck = bit(settings_.MinimizeToTray);
  alwaysOnTopCheck = bit(settings_.AlwaysOnTop);
  alwaysPlayAgainCheck = bit(settings_.AlwaysPlayAgain);
  // The combo box and slider are not part of the exchange, so they are set on the controls
  // directly.
  controls_.SetComboSelection(settings_.PlayTime);
  playSoundCheck = bit(settings_.PlaySoundOnStart2);
  soundFileText = settings_.SoundFile;
  alwaysNilCheck = bit(settings_.always_nil);
  alwaysBlindNilCheck = bit(settings_.always_blind_nil);
  robotCheck = bit(settings_.Robot);
  collapseCheck = bit(settings_.Collapse);
  inPlaceCheck = bit(settings_.InPlace);
  removeHandCheck = bit(settings_.RemoveHand);
  tramCheck = bit(settings_.Tram);
  cancelCheck = bit(settings_.Cancel);
  controls_.SetSliderPosition(settings_.PlaySpeed);
  ShowSpeedCaption();
  DoDataExchange(false);
  UpdateSoundControls();
  // The members were just written out, so OnAlwaysPlayAgain sees no change and keeps the combo
  // selection loaded above, even when play again is off.
  OnAlwaysPlayAgain();
}

void CProgramOptions::ShowSpeedCaption() {
  controls_.SetText(IDC_SPEED_GROUP, SpeedCaption(controls_.SliderPosition()));
}

void CProgramOptions::UpdateSoundControls() {
  DoDataExchange(true);
  const bool on = playSoundCheck != 0;
  controls_.Enable(IDC_SOUND_FILE, on);
  controls_.Enable(IDC_PLAY_SOUND_BUTTON, on);
  controls_.Enable(IDC_BROWSE_SOUND, on);
}

void CProgramOptions::OnAlwaysPlayAgain() {
  // The check box has already toggled itself, so the member still holds its state from before the
  // click, and the exchange brings in the new one.
  const bool wasChecked = alwaysPlayAgainCheck != 0;
  DoDataExchange(true);
  const bool checked = alwaysPlayAgainCheck != 0;
  controls_.Enable(IDC_PLAY_TIME, checked);
  // Without replaying games a time limit has nothing to stop.
  if (!checked && wasChecked) controls_.SetComboSelection(kNeverStopItem);
}

void CProgramOptions::OnPlayTimeChanged() {
  DoDataExchange(true);
  // Choosing a play time also checks Always play again.
  alwaysPlayAgainCheck = 1;
  DoDataExchange(false);
}

void CProgramOptions::OnCollapseClicked() {
  const int before = collapseCheck;
  DoDataExchange(true);
  // The click has already toggled Collapse, so giving In place Collapse's old state keeps the two
  // opposite: turning Collapse on clears In place, and turning it off checks it.
  inPlaceCheck = before != 0 ? 1 : 0;
  DoDataExchange(false);
}

void CProgramOptions::OnInPlaceClicked() {
  const int before = inPlaceCheck;
  DoDataExchange(true);
  collapseCheck = before != 0 ? 1 : 0;
  DoDataExchange(false);
}

void CProgramOptions::OnHScroll() {
  ShowSpeedCaption();
}

void CProgramOptions::OnPlaySound() {
  // The exchange reads the edit's current text, so a name typed but not yet saved is the one
  // played.
  DoDataExchange(true);
  if (soundFileText.empty()) return;
  const std::string path = ResolvePath(GetModuleFolder(profile_), soundFileText.c_str());
  if (path.empty()) return;  // a path too long to resolve is not played
  sound_.PlayAsync(path);
}

void CProgramOptions::OnBrowseSound() {
  const std::optional<std::string> chosen = browser_.ChooseSoundFile();
  if (!chosen) return;
  // Cancelling keeps the old text; a chosen file goes to both the member and the edit, so no
  // exchange is needed.
  soundFileText = *chosen;
  controls_.SetText(IDC_SOUND_FILE, soundFileText);
}

void CProgramOptions::OnDefaults() {
  // A default-constructed SettingsValues supplies every default, and the steps below then follow
  // LoadFromSettings.
  const SettingsValues defaults;
  alwaysHintCheck = defaults.AlwaysHint ? 1 : 0;
  minimizeToTrayCheck = defaults.MinimizeToTray ? 1 : 0;
  alwaysOnTopCheck = defaults.AlwaysOnTop ? 1 : 0;
  alwaysPlayAgainCheck = defaults.AlwaysPlayAgain ? 1 : 0;
  controls_.SetComboSelection(defaults.PlayTime);
  playSoundCheck = defaults.PlaySoundOnStart2 ? 1 : 0;
  soundFileText = defaults.SoundFile;
  controls_.SetSliderPosition(defaults.PlaySpeed);
  alwaysNilCheck = defaults.always_nil ? 1 : 0;
  alwaysBlindNilCheck = defaults.always_blind_nil ? 1 : 0;
  robotCheck = defaults.Robot ? 1 : 0;
  tramCheck = defaults.Tram ? 1 : 0;
  cancelCheck = defaults.Cancel ? 1 : 0;
  collapseCheck = defaults.Collapse ? 1 : 0;
  inPlaceCheck = defaults.InPlace ? 1 : 0;
  removeHandCheck = defaults.RemoveHand ? 1 : 0;
  ShowSpeedCaption();
  DoDataExchange(false);
  UpdateSoundControls();
  OnAlwaysPlayAgain();
}

void CProgramOptions::SaveToSettings() {
  DoDataExchange(true);
  // Starts from defaults rather than the loaded settings, so only the fields assigned below take
  // the dialog's values.
  SettingsValues values;
  values.PlaySpeed = controls_.SliderPosition();
  values.AlwaysHint = alwaysHintCheck != 0;
  values.MinimizeToTray = minimizeToTrayCheck != 0;
  values.AlwaysOnTop = alwaysOnTopCheck != 0;
  values.Collapse = collapseCheck != 0;
  values.InPlace = inPlaceCheck != 0;
  values.RemoveHand = removeHandCheck != 0;
  values.AlwaysPlayAgain = alwaysPlayAgainCheck != 0;
  // Saved as read, which is -1 when nothing is selected.
  values.PlayTime = controls_.ComboSelection();
  values.PlaySoundOnStart2 = playSoundCheck != 0;
  values.SoundFile = soundFileText;
  values.always_nil = alwaysNilCheck != 0;
  values.always_blind_nil = alwaysBlindNilCheck != 0;
  values.Robot = robotCheck != 0;
  values.Tram = tramCheck != 0;
  values.Cancel = cancelCheck != 0;
  SaveSettings(profile_, values);
}

void CProgramOptions::OnOK() {
  SaveToSettings();
  DoDataExchange(true);
}
