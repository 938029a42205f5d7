#pragma once

#include <optional>
#include <string>

#include "app/options/program_options.h"
#include "platform/win32/ui/dialog.h"

// The test play of the sound file: asynchronous, and the system's default sound when the file
// cannot be found.
class WinSoundPlayer : public SoundPlayer {
 public:
  void PlayAsync(const std::string& path) override;
};

// The open-file dialog for the sound file.
class WinSoundFileBrowser : public SoundFileBrowser {
 public:
  explicit WinSoundFileBrowser(HWND& owner) : owner_(owner) {}
  std::optional<std::string> ChooseSoundFile() override;

 private:
  HWND& owner_;
};

// Dialog 130 bound to CProgramOptions: the real controls behind the controls port, and the
// messages of the dialog turned into its handlers.
class OptionsDialog : public Dialog, public OptionsControls {
 public:
  OptionsDialog(const SettingsValues& settings, ProfileFile& profile, HICON playIcon,
                HICON browseIcon);

  bool IsChecked(int id) override;
  void SetChecked(int id, bool checked) override;
  std::string Text(int id) override;
  void SetText(int id, const std::string& text) override;
  void Enable(int id, bool enabled) override;
  int SliderPosition() override;
  void SetSliderPosition(int position) override;
  int ComboSelection() override;
  void SetComboSelection(int index) override;

 protected:
  bool OnInitDialog() override;
  bool OnCommand(int id, int notifyCode) override;
  void OnOK() override;
  void OnHScroll(int code, int position, HWND bar) override;

 private:
  HWND window_ = nullptr;  // for the file dialog's owner
  WinSoundPlayer sound_;
  WinSoundFileBrowser browser_{window_};
  CProgramOptions options_;
  HICON playIcon_;
  HICON browseIcon_;
};
