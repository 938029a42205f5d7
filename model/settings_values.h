#pragma once

#include <string>

// One value per key of the settings file, with the file's defaults. Loaded by the application;
// the engine and the screen side only read them.
struct SettingsValues {
  int PlaySpeed = 1;
  bool AlwaysHint = true;
  bool MinimizeToTray = false;
  bool AlwaysOnTop = true;
  bool Collapse = true;
  bool InPlace = false;
  bool RemoveHand = false;
  bool AlwaysPlayAgain = true;
  int PlayTime = 6;
  bool Robot = true;
  bool Tram = true;
  bool Cancel = false;
  bool PlaySoundOnStart2 = false;
  std::string SoundFile = "Norlith.wav";
  bool always_nil = false;
  bool always_blind_nil = false;
};
