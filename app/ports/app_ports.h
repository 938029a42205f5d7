#pragma once

#include "app/ports/dialog_window.h"
#include "app/ports/modal_dialogs.h"
#include "app/ports/shell.h"
#include "app/ports/support_library.h"
#include "app/ports/wall_clock.h"
#include "app/ports/window_timers.h"

// The ports the main window reaches the system through, bundled for passing around.
struct AppPorts {
  WindowTimers& timers;
  DialogWindow& window;
  Shell& shell;
  ModalDialogs& dialogs;
  SupportLibrary& support;
  WallClock& wallClock;
};
