/*
 * Finds where the game table sits in the target window on each pass, by searching one window
 * snapshot for anchor templates and laying the regions out from the first hit. Each call searches
 * one of six areas in turn (the four quadrants, then a vertical and a horizontal strip). When the
 * table was found last time, it searches only the square around the last anchor instead.
 * LocatorState carries the found flag, the cycle, the home icon and the window identity between
 * calls, and a change of window or size clears what depended on it. For a browser window the pass
 * also sends one zoom reset and resizes the window so its page area stays 848 by 600.
 */
#include "screen/table_locator.h"

#include <array>

#include "screen/game_screen.h"
#include "screen/window_finder.h"

namespace {

constexpr const char* kBrowserClass = "Chrome_WidgetWin_1";
constexpr const char* kPageAreaClass = "Chrome_RenderWidgetHostHWND";
// The searchCycle value for a pass around the last anchor; values 1 to 6 select CycleArea's areas.
constexpr int kNeighbourhoodCycle = 7;
constexpr int kStripHalfWidth = 30;
constexpr int kHomeIconStripWidth = 60;
constexpr int kHomeIconTolerance = 45;
constexpr int kHomeIconMismatch = 15;
// Resizes that hit a wrong height or too large a width come up this much short, so a later
// pass widens the window by exactly the missing amount.
constexpr int kResizeShortfall = 5;

// One anchor template to try, with the tolerance and fuzzy mismatch to use; the first that hits
// fixes the anchor and the layoutMode recorded with it.
struct AnchorSearch {
  int templateId;
  int tolerance;
  int mismatchPercent;  // 0: exact search
  bool onlyFromCorner;  // searched only in the top-left quarter or around the last anchor
  int layoutMode;
};

// Tried in this order on every pass, so an earlier entry wins when several anchors are visible.
constexpr std::array<AnchorSearch, 6> kAnchorSearches = {{
    {288, 25, 10, true, 1},
    {283, 35, 15, true, 2},
    {157, 35, 10, true, 3},
    {281, 35, 10, true, 3},
    {256, 25, 0, false, 4},
    {257, 25, 0, false, 4},
}};

int Width(const Rect& r) {
  return r.right - r.left;
}
int Height(const Rect& r) {
  return r.bottom - r.top;
}

// Cycles 1 to 4 are the quadrants, 5 a 60-pixel vertical strip through the centre, and any other
// value a horizontal one; for example w=800 and h=600 in cycle 5 give (370, 0, 430, 600).
Rect CycleArea(int cycle, int w, int h) {
  switch (cycle) {
    case 1:
      return {0, 0, w / 2, h / 2};
    case 2:
      return {w / 2, 0, w, h / 2};
    case 3:
      return {0, h / 2, w / 2, h};
    case 4:
      return {w / 2, h / 2, w, h};
    case 5:
      return {w / 2 - kStripHalfWidth, 0, w / 2 + kStripHalfWidth, h};
    default:
      return {0, h / 2 - kStripHalfWidth, w, h / 2 + kStripHalfWidth};
  }
}

// Ctrl+0, the browser's zoom reset, as four separate key events.
void SendZoomReset(InputPort& input) {
  // Control goes down before 0 and comes up after it, so the two keys arrive as one chord.
  const std::array<std::pair<int, bool>, 4> keys = {
      {{kVkControl, true}, {kVk0, true}, {kVk0, false}, {kVkControl, false}}};
  for (auto [key, down] : keys) {
    InputRecord record;
    record.type = kInputKeyboard;
    record.virtualKey = static_cast<std::uint16_t>(key);
    record.keyFlags = down ? 0 : kKeyEventKeyUp;
    input.SendInput(record);
  }
}

}  // namespace

bool GameScreen::LocateTable() {
  WindowSystem& windows = platform_.windows;
  LocatorState& s = locator;

  // Nothing happens under the user's hand: no capture, no keystroke, no resize.
  if (IsMouseButtonDown(platform_.input, false)) return s.tableFound;

  Rect windowRect;
  // Without a window nothing found before applies, so every remembered trace of the old one is
  // cleared and the anchor is zeroed.
  if (!FindGameWindow() || !windows.GetWindowRect(window, windowRect)) {
    window = 0;
    s.contentWindow = 0;
    s.homeIconFound = false;
    s.tableFound = false;
    anchorX = anchorY = 0;
    return false;
  }

  // A move keeps the table; a new size puts everything elsewhere.
  if (Width(windowRect) != Width(s.lastWindowRect) ||
      Height(windowRect) != Height(s.lastWindowRect)) {
    s.tableFound = false;
  }
  s.lastWindowRect = windowRect;

  // A new window handle restarts everything, including the pending zoom reset and its settling
  // timer.
  if (window != s.lastWindow) {
    s.contentWindow = 0;
    s.homeIconFound = false;
    s.tableFound = false;
    s.zoomResetPending = true;
    s.newWindowTick = platform_.clock.TickCount();
  }

  // The reset waits for the window to be in the foreground, for kZoomResetDelayMs since it
  // appeared, and for auto-play to be off. It is sent at most once per window and only to a
  // browser, and FitPageArea is skipped on the pass that sends it.
  bool zoomResetDue = s.zoomResetPending && windows.ForegroundWindow() == window &&
                      platform_.clock.TickCount() - s.newWindowTick >= kZoomResetDelayMs &&
                      !flags_.autoPlayOn;
  if (zoomResetDue) {
    s.zoomResetPending = false;
    if (windows.ClassName(window, kTopLevelClassChars).find(kBrowserClass) != std::string::npos) {
      SendZoomReset(platform_.input);
    }
  } else if (s.homeIconFound && window != 0 && windows.IsWindow(window) &&
             windows.ClassName(window, kTopLevelClassChars).find(kBrowserClass) !=
                 std::string::npos) {
    // The page area is recorded under auto-play too, or the lobby (found only through it) would
    // never be recognised; only the resize waits until auto-play is off.
    FitPageArea(windowRect, !flags_.autoPlayOn);
  }

  s.lastWindow = window;
  // Counts 1 to 6 and wraps; a neighbourhood pass sets it to 7, so the pass after a miss there
  // starts again from 1.
  s.searchCycle += 1;
  if (s.searchCycle >= kNeighbourhoodCycle) s.searchCycle = 1;

  const int w = Width(windowRect);
  const int h = Height(windowRect);
  Rect area;
  // Modes 5 and 6 come from the home-icon fallback, which has no anchor to search around, so those
  // passes keep cycling.
  if (s.tableFound && layoutMode != 5 && layoutMode != 6) {
    s.searchCycle = kNeighbourhoodCycle;
    area = {s.lastAnchor.x - kAnchorNeighbourhood, s.lastAnchor.y - kAnchorNeighbourhood,
            s.lastAnchor.x + kAnchorNeighbourhood, s.lastAnchor.y + kAnchorNeighbourhood};
  } else {
    area = CycleArea(s.searchCycle, w, h);
  }

  // Every search below reads this one snapshot.
  toolkit.SnapshotWindow(window);

  toolkit.tolerance = kHomeIconTolerance;
  Point hit;
  // The home icon is looked for on every pass, in a 60-pixel strip along the window's right edge
  // between rows 70 and 375, whatever the cycle.
  Rect homeStrip{w - kHomeIconStripWidth, 70, w, 375};
  s.homeIconFound = toolkit.FindResourceInWindowFuzzy(window, kHomeIconTemplate, hit, homeStrip,
                                                      kHomeIconMismatch);
  if (s.homeIconFound) s.homeIconPos = hit;

  // The corner-only searches run in cycle 1 (the top-left quarter) or around the last anchor.
  bool nearCorner = s.searchCycle == 1 || s.searchCycle == kNeighbourhoodCycle;
  for (const AnchorSearch& search : kAnchorSearches) {
    if (search.onlyFromCorner && !nearCorner) continue;
    toolkit.tolerance = search.tolerance;
    bool found = search.mismatchPercent == 0
                     ? toolkit.FindResourceInWindow(window, search.templateId, hit, area)
                     : toolkit.FindResourceInWindowFuzzy(window, search.templateId, hit, area,
                                                         search.mismatchPercent);
    if (!found) continue;
    s.lastAnchor = hit;
    anchorX = hit.x;
    anchorY = hit.y;
    LayoutRegions();
    layoutMode = search.layoutMode;
    s.tableFound = true;
    // tolerance is toolkit state shared with other searches, so it is returned to 0 on every way
    // out.
    toolkit.tolerance = 0;
    return true;
  }
  toolkit.tolerance = 0;

  // No anchor: the page area alone still places the site's other screens by the home icon.
  if (windows.IsWindow(s.contentWindow)) {
    anchorX = s.homeIconPos.x;
    anchorY = s.homeIconPos.y;
    LayoutRegions();
    layoutMode = s.homeIconFound ? 5 : 6;
    s.tableFound = true;
    return true;
  }
  anchorX = anchorY = 0;
  s.tableFound = false;
  return false;
}

// Records the browser as the content window once its page-area child exists, then, if asked,
// resizes it toward an 848 x 600 page. Example: a window 1000 wide with an 860 page gives newWidth
// 988, sent as 983; the next pass sees an 843 page and widens it to 988.
void GameScreen::FitPageArea(const Rect& windowRect, bool resize) {
  WindowSystem& windows = platform_.windows;
  WindowHandle page = FindChildByClass(windows, window, kPageAreaClass, false);
  if (page == 0) return;
  locator.contentWindow = window;
  Rect pageRect;
  if (!resize || !windows.GetWindowRect(page, pageRect)) return;

  const int newWidth = Width(windowRect) + kPageAreaWidth - Width(pageRect);
  // A wrong height is corrected together with the width in a single resize.
  if (Height(pageRect) != kPageAreaHeight) {
    windows.ResizeWindow(window, newWidth - kResizeShortfall,
                         Height(windowRect) + kPageAreaHeight - Height(pageRect));
  } else if (Width(pageRect) > kPageAreaWidth) {
    windows.ResizeWindow(window, newWidth - kResizeShortfall, Height(windowRect));
  } else if (Width(pageRect) < kPageAreaWidth) {
    windows.ResizeWindow(window, newWidth, Height(windowRect));
  }
}
