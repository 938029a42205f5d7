#pragma once

#include "model/settings_values.h"
#include "platform/profile_file.h"
#include "platform/win32/windows_api.h"

// Runs the options dialog (template 130) modally over `owner`, filled from `settings`. Answers
// true when it closed with OK, after every key was written to the settings file; the caller then
// reloads the file. The icons are the 16 x 16 play and browse icons loaded at start-up.
bool RunProgramOptions(HWND owner, const SettingsValues& settings, ProfileFile& profile,
                       HICON playIcon, HICON browseIcon);
