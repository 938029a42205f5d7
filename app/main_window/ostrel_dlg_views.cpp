/*
 * Cycles the main window through full, compact and collapsed views by moving the four skin buttons
 * and the display and resizing the window. The view is recorded in viewMode, skinRow and the
 * shared flags. Mouse releases go to the screen side, and the iconic paint centres the icon.
 */
#include <algorithm>
#include <array>

#include "app/main_window/ostrel_dlg.h"

namespace {

constexpr std::array<int, 4> kButtonIds = {kIdAutoPlay, kIdShowHint, kIdPlayHint, kIdCollapse};
// Rows cut at each step: the compact view removes 182, the collapsed view 222 more (404 in all),
// and the display loses 188 of its height in the compact step.
constexpr int kCompactCut = 182;
constexpr int kCollapsedCut = 222;
constexpr int kDisplayCut = 188;

Rect MovedDown(Rect r, int dy) {
  return {r.left, r.top + dy, r.right, r.bottom + dy};
}

}  // namespace

void COstrelDlg::OnCollapse() {
  DialogWindow& window = ports_.window;
  const Rect windowRect = window.WindowRect();
  const int windowWidth = windowRect.right - windowRect.left;
  const int windowHeight = windowRect.bottom - windowRect.top;
  std::array<Rect, 4> buttons;
  for (std::size_t i = 0; i < kButtonIds.size(); ++i)
    buttons[i] = window.ControlRect(kButtonIds[i]);
  Rect displayRect = window.ControlRect(kIdDisplay);
  // 404 is the whole cut, and only the compact branch lowers it to 182. So expanding from
  // collapsed moves everything back down by 404, and OnPaint starts the skin at row 404 while
  // collapsed.
  skinRow = 404;

  auto moveButtons = [&](int dy) {
    for (std::size_t i = 0; i < kButtonIds.size(); ++i)
      window.MoveControl(kButtonIds[i], MovedDown(buttons[i], dy), true);
  };

  if (viewMode == 0) {
    skinRow = kCompactCut;
    moveButtons(-kCompactCut);
    // On a high-DPI screen the display is shorter than the cut; it keeps no height then, and
    // gets its own height back on expanding.
    const int height = displayRect.bottom - displayRect.top;
    // Example: a designed display of 356 rows keeps 168 and records 0; a high-DPI display of 180
    // keeps 0 and records 8, so expanding adds 188 - 8 = 180.
    displayShortfall_ = std::max(0, kDisplayCut - height);
    displayRect.bottom = displayRect.top + std::max(0, height - kDisplayCut);
    window.MoveControl(kIdDisplay, displayRect, true);
    window.ResizeWindow(windowWidth, windowHeight - kCompactCut);
    viewMode = 1;
    SetCollapseButtonState(false);
  } else if (viewMode == 1) {
    window.ShowControl(kIdDisplay, false);
    moveButtons(-kCollapsedCut);
    window.ResizeWindow(windowWidth, windowHeight - kCollapsedCut);
    window.EnableControl(kIdShowHint, false);
    window.SetControlText(kIdCollapse, "Expand");
    viewMode = 2;
    SetCollapseButtonState(true);
  } else {
    window.ShowControl(kIdDisplay, true);
    moveButtons(skinRow);
    displayRect.bottom += kDisplayCut - displayShortfall_;
    displayShortfall_ = 0;
    window.MoveControl(kIdDisplay, displayRect, true);
    window.ResizeWindow(windowWidth, windowHeight + skinRow);
    // Show hint comes back only when auto play is off.
    window.EnableControl(kIdShowHint, !flags_.autoPlayOn);
    window.SetControlText(kIdCollapse, "Collapse");
    viewMode = 0;
    SetCollapseButtonState(false);
  }
  flags_.sharedViewMode = viewMode;
}

void COstrelDlg::OnLButtonUp(Point p) {
  screen.ToggleDeckCard(p.x, p.y, true);
  screen.ResetOnDialogClick(p.x, p.y);
}

void COstrelDlg::OnRButtonUp(Point p) {
  screen.ToggleDeckCard(p.x, p.y, false);
}

IconPaint COstrelDlg::OnPaintIconic(int clientWidth, int clientHeight, int iconWidth,
                                    int iconHeight) {
  if (!ports_.window.IsIconic()) return {};
  // The +1 rounds an odd remainder up: a client of 32 and an icon of 31 give an offset of 1 rather
  // than 0.
  return {true, {(clientWidth - iconWidth + 1) / 2, (clientHeight - iconHeight + 1) / 2}};
}
