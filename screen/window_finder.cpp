/*
 * Finds the top-level browser window that shows the game. CollectCandidateWindows filters the
 * desktop's top-level windows by visibility, title, skip list and size, and IsBrowserWindow keeps
 * those of a browser class. FindGameWindow first reuses the remembered stickyWindow while it is
 * still usable. Otherwise it takes the first browser candidate in enumeration order and, once the
 * anchor is known, pins stickyWindow to the browser actually under it. The child lookups share one
 * matcher that requires every listed text and rejects any forbidden one, comparing titles or class
 * names.
 */
#include "screen/window_finder.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

#include "screen/game_screen.h"
#include "screen/toolkit/utilities.h"

namespace {

// Class names of windows that are never the game's browser, tested as substrings.
constexpr std::array<std::string_view, 40> kSkippedClasses = {
    "ThumbnailClass",
    "Button",
    "Shell_TrayWnd",
    "Progman",
    "SysListView32",
    "SHELLDLL_DefView",
    "SysHeader",
    "CabinetWClass",
    "Desktop User Picture",
    "DV2ControlHost",
    "SideBar",
    "tooltips_class",
    "WorkerW",
    "Internet Explorer_Hidden",
    "ComboLBox",
    "ThumbnailStackClass",
    "#32770",
    "libBRDlg",
    "TCallMonitorForm",
    "HwndWrapper",
    "WindowsForms",
    "ACMON",
    "ChatLineMessengerMain",
    "ROCKETDOCK",
    "wndclass NumLock OSD",
    "BasicWindow",
    "TStarForm",
    "RfFloatingBar",
    "TForm1",
    "Afx:0000000000400000:0",
    "CompatWindowDesktop",
    "StartMenuSearchPane",
    "MagnifierWindow",
    "SymHTMLDialog",
    "Windows.UI.Core.CoreWindow",
    "PokkiSimpleAppClass",
    "OSKMainClass",
    "CisMainWizard",
    "OtakuSoftware",
    "Qt5QWindow",
};

constexpr const char* kStoreTitle = "Microsoft Store";
constexpr const char* kBrowserClass = "Chrome_WidgetWin_1";
constexpr const char* kFrameClass = "ApplicationFrameWindow";
constexpr const char* kFrameBrowserTitle = "Microsoft Edge";
constexpr int kMinCandidateWidth = 450;
constexpr int kMinCandidateHeight = 400;

// Goes through unsigned char so that negative chars do not reach std::tolower.
char FoldCase(char c) {
  return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

// A substring test, so "tooltips_class32" is skipped through its "tooltips_class" entry.
bool IsSkippedClass(const std::string& className) {
  return std::any_of(kSkippedClasses.begin(), kSkippedClasses.end(), [&](std::string_view skipped) {
    return className.find(skipped) != std::string::npos;
  });
}

// Empty lists on both sides accept any text.
bool MatchesTexts(const std::string& text, const std::vector<std::string>& required,
                  const std::vector<std::string>& forbidden, bool caseSensitive) {
  for (const std::string& r : required) {
    if (!ContainsText(text, r, caseSensitive)) return false;
  }
  for (const std::string& f : forbidden) {
    if (ContainsText(text, f, caseSensitive)) return false;
  }
  return true;
}

template <typename ReadText>
WindowHandle FindChild(WindowSystem& windows, WindowHandle parent, ReadText readText,
                       const std::vector<std::string>& required,
                       const std::vector<std::string>& forbidden, bool caseSensitive) {
  for (WindowHandle child : windows.ChildWindows(parent)) {
    std::string text = readText(child);
    // Children without text are passed over even when nothing is required, so such a child is
    // never returned.
    if (text.empty()) continue;
    if (MatchesTexts(text, required, forbidden, caseSensitive)) return child;
  }
  return 0;
}

}  // namespace

// With an empty needle, std::search returns begin, which equals end only for an empty haystack.
// The needle.empty() test makes ("", "") true here, matching the case-sensitive find.
bool ContainsText(const std::string& haystack, const std::string& needle, bool caseSensitive) {
  if (caseSensitive) return haystack.find(needle) != std::string::npos;
  auto found = std::search(haystack.begin(), haystack.end(), needle.begin(), needle.end(),
                           [](char a, char b) { return FoldCase(a) == FoldCase(b); });
  return found != haystack.end() || needle.empty();
}

// Appends without clearing, so the returned count covers only this call's additions.
int CollectCandidateWindows(WindowSystem& windows, std::vector<WindowHandle>& candidates) {
  int added = 0;
  for (WindowHandle w : windows.TopLevelWindows()) {
    if (!windows.IsWindowVisible(w)) continue;
    if ((windows.Style(w) & kStyleMinimize) != 0) continue;
    std::string title = windows.WindowText(w, kTopLevelTitleChars);
    if (title.empty()) continue;
    if (IsSkippedClass(windows.ClassName(w, kTopLevelClassChars))) continue;
    if (title.find(kStoreTitle) != std::string::npos) continue;
    Rect r;
    if (!windows.GetWindowRect(w, r)) continue;
    // Both limits are strict: a 450-pixel-wide window is rejected, and 451 x 401 passes.
    if (r.right - r.left <= kMinCandidateWidth || r.bottom - r.top <= kMinCandidateHeight) {
      continue;
    }
    candidates.push_back(w);
    ++added;
  }
  return added;
}

bool IsBrowserWindow(WindowSystem& windows, WindowHandle window, const std::string& className) {
  // For the frame class, a descendant whose title contains kFrameBrowserTitle, in any case, marks
  // it as a browser.
  if (className.find(kBrowserClass) != std::string::npos) return true;
  return className.find(kFrameClass) != std::string::npos &&
         FindChildByTitle(windows, window, kFrameBrowserTitle, false) != 0;
}

WindowHandle FindChildByTitle(WindowSystem& windows, WindowHandle parent,
                              const std::vector<std::string>& required,
                              const std::vector<std::string>& forbidden, bool caseSensitive) {
  auto title = [&](WindowHandle w) { return windows.WindowText(w, kChildTextChars); };
  return FindChild(windows, parent, title, required, forbidden, caseSensitive);
}

WindowHandle FindChildByTitle(WindowSystem& windows, WindowHandle parent, const std::string& text,
                              bool caseSensitive) {
  // The single text becomes the only required text, with nothing forbidden.
  return FindChildByTitle(windows, parent, std::vector<std::string>{text}, {}, caseSensitive);
}

WindowHandle FindChildByClass(WindowSystem& windows, WindowHandle parent,
                              const std::vector<std::string>& required,
                              const std::vector<std::string>& forbidden, bool caseSensitive) {
  auto className = [&](WindowHandle w) { return windows.ClassName(w, kChildTextChars); };
  return FindChild(windows, parent, className, required, forbidden, caseSensitive);
}

WindowHandle FindChildByClass(WindowSystem& windows, WindowHandle parent, const std::string& text,
                              bool caseSensitive) {
  return FindChildByClass(windows, parent, std::vector<std::string>{text}, {}, caseSensitive);
}

bool GameScreen::FindGameWindow() {
  WindowSystem& windows = platform_.windows;
  // Cleared first so that every failing path leaves window at 0.
  window = 0;

  WindowHandle& sticky = stickyWindow;
  // A remembered window that still exists, is visible, is not minimised and is not the desktop is
  // taken without enumerating again.
  if (windows.IsWindow(sticky) && windows.IsWindowVisible(sticky) && !windows.IsIconic(sticky) &&
      sticky != windows.DesktopWindow()) {
    window = sticky;
    return true;
  }

  std::vector<WindowHandle> candidates;
  CollectCandidateWindows(windows, candidates);
  // Only the first browser candidate is examined: the loop ends at the break or a return.
  for (WindowHandle candidate : candidates) {
    if (!IsBrowserWindow(windows, candidate, windows.ClassName(candidate, kTopLevelClassChars))) {
      continue;
    }
    window = candidate;
    // An anchor of (0, 0) counts as not yet located.
    bool located = anchorX != 0 || anchorY != 0;
    // Once the game area is located, keep only the browser that really lies under the anchor.
    if (located && sticky == 0) {
      Rect r;
      if (windows.GetWindowRect(candidate, r)) {
        // The anchor is an offset from the window's top-left corner, e.g. rect left 100, top 50
        // and anchor (30, 20) probe (130, 70).
        Point underAnchor{r.left + anchorX, r.top + anchorY};
        WindowHandle hit = windows.WindowFromPoint(underAnchor);
        // The hit may be a child window, so it is mapped to its top-level window before comparing.
        if (GetTopLevelWindow(windows, hit) == candidate) sticky = candidate;
      }
    }
    // This also covers a stale non-zero sticky handle, which skips the probe above. Both are
    // cleared, so the next call probes afresh.
    if (located && sticky != candidate) {
      sticky = 0;
      window = 0;
      return false;
    }
    break;
  }
  return window != 0;
}

void GameScreen::ActivateGameWindow() {
  // Uses whatever window the last FindGameWindow left, 0 when it failed.
  platform_.windows.SetForegroundWindow(window);
}
