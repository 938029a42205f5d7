#pragma once

#include <string>
#include <vector>

#include "platform/window_system.h"

// Buffer sizes the window texts are read into; longer texts are cut.
constexpr int kTopLevelTitleChars = 250;
constexpr int kTopLevelClassChars = 100;
constexpr int kChildTextChars = 16768;

// Appends every top-level window that could be the game's browser (visible, not minimised,
// titled, not on the skip list, larger than 450 x 400), front to back; the number appended.
int CollectCandidateWindows(WindowSystem& windows, std::vector<WindowHandle>& candidates);

// True when a top-level window of this class (and, for the frame class, with these children)
// is a browser that may show the game.
bool IsBrowserWindow(WindowSystem& windows, WindowHandle window, const std::string& className);

// The first descendant whose title (class name) is non-empty, contains every required text and
// none of the forbidden ones; 0 when none. caseSensitive false compares case-insensitively.
WindowHandle FindChildByTitle(WindowSystem& windows, WindowHandle parent,
                              const std::vector<std::string>& required,
                              const std::vector<std::string>& forbidden, bool caseSensitive);
WindowHandle FindChildByTitle(WindowSystem& windows, WindowHandle parent, const std::string& text,
                              bool caseSensitive);
WindowHandle FindChildByClass(WindowSystem& windows, WindowHandle parent,
                              const std::vector<std::string>& required,
                              const std::vector<std::string>& forbidden, bool caseSensitive);
WindowHandle FindChildByClass(WindowSystem& windows, WindowHandle parent, const std::string& text,
                              bool caseSensitive);

// Substring test; the case-insensitive form folds ASCII letters only, as the shell's does.
bool ContainsText(const std::string& haystack, const std::string& needle, bool caseSensitive);
