#pragma once

#include "model/game_state.h"
#include "model/run_flags.h"
#include "model/settings_values.h"
#include "screen/display_pictures.h"

// The application: owns the program-wide objects that the main window, the engine, the screen
// side and the display share. The main window lives on the stack of the window side's
// InitInstance, inside this object's lifetime.
class COstrelApp {
 public:
  GameState state;
  SettingsValues settings;
  RunFlags flags;
  DisplayPictures pictures;
};
