#pragma once

// What the main window is doing right now; the engine and the screen side read these.
struct RunFlags {
  bool autoPlayOn = false;      // auto-play runs, or a Play Hint move is being carried out
  bool playHintActive = false;  // a Play Hint move is being carried out
  int sharedViewMode = 0;       // 0 full, 1 compact, 2 collapsed
};
