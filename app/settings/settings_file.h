#pragma once

#include <string>

#include "model/settings_values.h"
#include "platform/profile_file.h"

// Fills every settings value from the settings file, in the file's read order, with each key's
// default when the file, section or key is missing, then applies the two range rules: a speed
// outside 1..10 becomes 1, and a play time below 6 turns AlwaysPlayAgain on. Never writes.
// The main window's LoadSettings is this call.
void LoadSettings(ProfileFile& profile, SettingsValues& values);

// Writes all sixteen keys, changed or not, in the fixed save order (which differs from the read
// order), booleans as 0 or 1. Only the options dialog's OK saves.
void SaveSettings(ProfileFile& profile, const SettingsValues& values);

// The executable's folder without a trailing backslash; empty when its path holds none (or did
// not fit the 260 characters the platform call is given).
std::string GetModuleFolder(ProfileFile& profile);

// The file to open for `path`: unchanged when it names a drive, else joined onto baseFolder
// (slashes in the folder turned into backslashes, doubled backslashes made single). Empty when a
// folder, file name or extension part exceeds 255 characters: such a path is refused.
std::string ResolvePath(std::string baseFolder, const char* path);
