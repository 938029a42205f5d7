/*
 * Runs the options dialog. OptionsDialog serves as the controls port of CProgramOptions, answering
 * its reads and writes with the real dialog controls, and forwards the dialog's commands, slider
 * moves and OK to its handlers. The sound player and file browser ports are members. The browser
 * reads its owner from the window handle stored at initialisation. RunProgramOptions builds the
 * dialog on the stack and answers whether it ended with IDOK.
 */
#include "app/win32/options/options_dialog.h"

#include <vector>

#include "app/win32/options/run_program_options.h"
#include "platform/win32/system/rarely_used_dlls.h"
#include "platform/win32/ui/control_helpers.h"
#include "res/resource_ids.h"

void WinSoundPlayer::PlayAsync(const std::string& path) {
  rarely_used::sndPlaySoundA(path.c_str(), SND_ASYNC);
}

std::optional<std::string> WinSoundFileBrowser::ChooseSoundFile() {
  // The buffer starts with the "*.wav" pattern as the initial file name, and has room for long
  // paths.
  std::vector<char> file(32768, '\0');
  const char initial[] = "*.wav";
  // sizeof initial counts the terminating zero, so the copied pattern stays terminated.
  std::copy(initial, initial + sizeof initial, file.begin());
  OPENFILENAMEA dialog{};
  dialog.lStructSize = sizeof dialog;
  dialog.hwndOwner = owner_;
  dialog.lpstrFile = file.data();
  dialog.nMaxFile = static_cast<DWORD>(file.size());
  dialog.lpstrDefExt = "wav";
  dialog.Flags = OFN_EXPLORER | OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT;
  if (!rarely_used::GetOpenFileNameA(&dialog)) return std::nullopt;
  // With a single selection, the chosen path runs up to the buffer's first zero.
  return std::string(file.data());
}

OptionsDialog::OptionsDialog(const SettingsValues& settings, ProfileFile& profile, HICON playIcon,
                             HICON browseIcon)
    : Dialog(IDD_OPTIONS),
      options_(*this, settings, profile, sound_, browser_),
      playIcon_(playIcon),
      browseIcon_(browseIcon) {}

bool OptionsDialog::IsChecked(int id) {
  return IsDlgButtonChecked(Handle(), id) == BST_CHECKED;
}

void OptionsDialog::SetChecked(int id, bool checked) {
  CheckDlgButton(Handle(), id, checked ? BST_CHECKED : BST_UNCHECKED);
}

std::string OptionsDialog::Text(int id) {
  return ControlText(Handle(), id);
}

void OptionsDialog::SetText(int id, const std::string& text) {
  SetControlText(Handle(), id, text);
}

void OptionsDialog::Enable(int id, bool enabled) {
  EnableControl(Handle(), id, enabled);
}

int OptionsDialog::SliderPosition() {
  return static_cast<int>(SendDlgItemMessageA(Handle(), IDC_SPEED_SLIDER, TBM_GETPOS, 0, 0));
}

void OptionsDialog::SetSliderPosition(int position) {
  SendDlgItemMessageA(Handle(), IDC_SPEED_SLIDER, TBM_SETPOS, TRUE, position);
}

int OptionsDialog::ComboSelection() {
  const LRESULT index = SendDlgItemMessageA(Handle(), IDC_PLAY_TIME, CB_GETCURSEL, 0, 0);
  // No selection answers -1.
  return index == CB_ERR ? -1 : static_cast<int>(index);
}

void OptionsDialog::SetComboSelection(int index) {
  // An index of -1 clears the combo's selection.
  SendDlgItemMessageA(Handle(), IDC_PLAY_TIME, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
}

bool OptionsDialog::OnInitDialog() {
  // Stored first, because the file browser holds a reference to this field and takes its owner
  // from it.
  window_ = Handle();
  SetSliderRange(Handle(), IDC_SPEED_SLIDER, 1, 10, false);
  SendDlgItemMessageA(Handle(), IDC_SPEED_SLIDER, TBM_SETTICFREQ, 1, 0);
  SendDlgItemMessageA(Handle(), IDC_BROWSE_SOUND, BM_SETIMAGE, IMAGE_ICON,
                      reinterpret_cast<LPARAM>(browseIcon_));
  SendDlgItemMessageA(Handle(), IDC_PLAY_SOUND_BUTTON, BM_SETIMAGE, IMAGE_ICON,
                      reinterpret_cast<LPARAM>(playIcon_));
  // Called last, once the slider has its range, so any position set here is kept within 1 to 10.
  options_.OnInitDialog();
  return true;  // the focus goes to the first tab stop, OK
}

bool OptionsDialog::OnCommand(int id, int notifyCode) {
  if (id == IDC_PLAY_TIME) {
    // Only a selection change of the play-time combo counts; its other notifications go to the
    // default handling.
    if (notifyCode != CBN_SELCHANGE) return false;
    options_.OnPlayTimeChanged();
    return true;
  }
  // Every other handled control is a button, and only its click counts.
  if (notifyCode != BN_CLICKED) return false;
  switch (id) {
    case IDC_DEFAULTS:
      options_.OnDefaults();
      return true;
    case IDC_PLAY_SOUND_ON_START:
      options_.UpdateSoundControls();
      return true;
    case IDC_PLAY_SOUND_BUTTON:
      options_.OnPlaySound();
      return true;
    case IDC_BROWSE_SOUND:
      options_.OnBrowseSound();
      return true;
    case IDC_ALWAYS_PLAY_AGAIN:
      options_.OnAlwaysPlayAgain();
      return true;
    case IDC_IN_PLACE:
      options_.OnInPlaceClicked();
      return true;
    case IDC_COLLAPSE:
      options_.OnCollapseClicked();
      return true;
    default:
      return false;
  }
}

void OptionsDialog::OnOK() {
  options_.OnOK();
  // CProgramOptions writes the settings before the dialog ends with IDOK, the value
  // RunProgramOptions checks.
  EndDialog(IDOK);
}

void OptionsDialog::OnHScroll(int, int, HWND) {
  // Any slider scroll, whatever its code or position, lets CProgramOptions read the position
  // itself.
  options_.OnHScroll();
}

bool RunProgramOptions(HWND owner, const SettingsValues& settings, ProfileFile& profile,
                       HICON playIcon, HICON browseIcon) {
  OptionsDialog dialog(settings, profile, playIcon, browseIcon);
  return dialog.DoModal(owner) == IDOK;
}
