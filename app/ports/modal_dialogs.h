#pragma once

// The modal dialogs the main window runs.
class ModalDialogs {
 public:
  virtual ~ModalDialogs() = default;
  // The options dialog; true when it ended with OK (it has written the settings file then).
  virtual bool RunProgramOptions() = 0;
  virtual void RunAbout() = 0;
};
