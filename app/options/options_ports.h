#pragma once

#include <optional>
#include <string>

// The controls of the options dialog, by control id. Check boxes toggle themselves when clicked;
// the dialog only reads and sets their states.
class OptionsControls {
 public:
  virtual ~OptionsControls() = default;
  virtual bool IsChecked(int id) = 0;
  virtual void SetChecked(int id, bool checked) = 0;
  virtual std::string Text(int id) = 0;
  virtual void SetText(int id, const std::string& text) = 0;
  virtual void Enable(int id, bool enabled) = 0;
  // The speed slider's position.
  virtual int SliderPosition() = 0;
  virtual void SetSliderPosition(int position) = 0;
  // The play-time combo box's selected item; -1 for none. An index outside the items selects none.
  virtual int ComboSelection() = 0;
  virtual void SetComboSelection(int index) = 0;
};

// Plays a sound file and returns at once; a file that cannot be found plays the system's
// default sound.
class SoundPlayer {
 public:
  virtual ~SoundPlayer() = default;
  virtual void PlayAsync(const std::string& path) = 0;
};

// The open-file dialog for a sound file ("wav" as the default extension, "*.wav" as the initial
// name); the chosen file's full path, or nullopt when the user cancels.
class SoundFileBrowser {
 public:
  virtual ~SoundFileBrowser() = default;
  virtual std::optional<std::string> ChooseSoundFile() = 0;
};
