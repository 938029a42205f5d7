/*
 * Tests WinWindowSystem against real windows made by the TestWindows fixture. It covers z-order
 * listing, descendants and parents, text and class names cut to a buffer size, style and
 * visibility, geometry and hit-testing, resizing, finding windows, the foreground, and the answers
 * for a destroyed window. Each test lays out its own windows and compares the system's answers
 * with that layout. Members are destroyed in reverse order, so system goes first and the fixture's
 * windows are destroyed last.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/win32/ports/win_window_system.h"
#include "tests/win32/ports/test_windows.h"

namespace {

// Windows are laid out without overlap: under wine the z-order that enumeration reports and
// the foreground can part ways, and an overlap would make WindowFromPoint depend on it.
class WindowSystemTest : public ::testing::Test {
 protected:
  // Builds a visible popup from a position and a size. Rect keeps exclusive right and bottom
  // edges, so Popup(40,120,100,80) gives {40,120,140,200}.
  HWND Popup(int left, int top, int width, int height, const std::string& title = "port test") {
    TestWindowSpec spec;
    spec.title = title;
    spec.rect = {left, top, left + width, top + height};
    return windows.Create(spec);
  }
  // Returns the window's index, or -1 when it is absent. An absent window would therefore compare
  // as frontmost, so position comparisons only mean something when both windows are present.
  std::ptrdiff_t PositionIn(const std::vector<WindowHandle>& list, HWND window) {
    const auto it = std::find(list.begin(), list.end(), ToHandle(window));
    return it == list.end() ? -1 : it - list.begin();
  }

  TestWindows windows;
  WinWindowSystem system;
};

// A window created later starts above the earlier ones, so front-to-back order is front, then
// middle, then back. A window without WS_VISIBLE must still be listed.
TEST_F(WindowSystemTest, TopLevelWindowsComeFrontToBackHiddenOnesIncluded) {
  HWND back = Popup(40, 120, 100, 80);
  HWND middle = Popup(160, 120, 100, 80);
  HWND front = Popup(280, 120, 100, 80);
  TestWindowSpec hiddenSpec;
  hiddenSpec.rect = {400, 120, 500, 200};
  hiddenSpec.style = WS_POPUP;
  HWND hidden = windows.Create(hiddenSpec);

  std::vector<WindowHandle> list = system.TopLevelWindows();
  ASSERT_GE(PositionIn(list, back), 0);
  EXPECT_LT(PositionIn(list, front), PositionIn(list, middle));
  EXPECT_LT(PositionIn(list, middle), PositionIn(list, back));
  EXPECT_GE(PositionIn(list, hidden), 0);

  ::SetWindowPos(back, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  // After SetWindowPos raised back to the top, the list must follow the new z-order rather than
  // creation order.
  list = system.TopLevelWindows();
  EXPECT_LT(PositionIn(list, back), PositionIn(list, front));
}

TEST_F(WindowSystemTest, ChildWindowsListEveryDescendantParentsFirst) {
  HWND top = Popup(40, 240, 300, 200);
  TestWindowSpec child;
  child.style = WS_CHILD | WS_VISIBLE;
  child.parent = top;
  child.rect = {10, 10, 150, 190};
  HWND first = windows.Create(child);
  child.rect = {160, 10, 290, 190};
  HWND second = windows.Create(child);
  child.parent = first;
  child.rect = {5, 5, 50, 50};
  // The grandchild sits inside first, so listing top has to reach it through first.
  HWND grandchild = windows.Create(child);

  const std::vector<WindowHandle> list = system.ChildWindows(ToHandle(top));
  // Three entries: both children and the grandchild. Parents-first fixes first before grandchild,
  // while second's place is left open.
  ASSERT_EQ(list.size(), 3u);
  EXPECT_GE(PositionIn(list, second), 0);
  EXPECT_LT(PositionIn(list, first), PositionIn(list, grandchild));
  EXPECT_EQ(system.ChildWindows(ToHandle(grandchild)).size(), 0u);
  // A null parent would otherwise list every top-level window.
  EXPECT_TRUE(system.ChildWindows(0).empty());

  EXPECT_EQ(system.Parent(ToHandle(grandchild)), ToHandle(first));
  EXPECT_EQ(system.Parent(ToHandle(first)), ToHandle(top));
  // A top-level popup has no parent window, and Parent answers 0 for it.
  EXPECT_EQ(system.Parent(ToHandle(top)), 0u);
}

TEST_F(WindowSystemTest, ClassNameAndTitleAreCutToTheCallersBuffer) {
  TestWindowSpec spec;
  spec.className = "CorvaneLongClassName_0123456789";  // 31 characters
  spec.title = "Kavro Spades - practice table";        // 29 characters
  spec.rect = {40, 480, 140, 560};
  const WindowHandle window = ToHandle(windows.Create(spec));

  struct Case {
    int bufferChars;
    std::size_t expectedLength;
  };
  // Each case pairs a buffer size in characters with the expected title length. The terminator
  // takes one place, so 8 gives 7 characters, 0 and 1 give an empty string, and any size above 29
  // gives the whole title.
  for (const Case& c : {Case{0, 0}, Case{1, 0}, Case{2, 1}, Case{8, 7}, Case{29, 28}, Case{30, 29},
                        Case{31, 29}, Case{100, 29}, Case{16768, 29}}) {
    SCOPED_TRACE(c.bufferChars);
    EXPECT_EQ(system.WindowText(window, c.bufferChars), spec.title.substr(0, c.expectedLength));
    // The class name is cut the same way: a buffer of 8 keeps 7 characters, and 100 keeps all 31.
    const std::size_t classLength =
        std::min<std::size_t>(spec.className.size(), c.bufferChars > 0 ? c.bufferChars - 1 : 0);
    EXPECT_EQ(system.ClassName(window, c.bufferChars), spec.className.substr(0, classLength));
  }
}

TEST_F(WindowSystemTest, StyleVisibilityAndMinimisedState) {
  HWND shown = Popup(40, 600, 100, 80);
  TestWindowSpec spec;
  spec.rect = {160, 600, 260, 680};
  spec.style = WS_POPUP;
  HWND hiddenParent = windows.Create(spec);
  spec.style = WS_CHILD | WS_VISIBLE;
  spec.parent = hiddenParent;
  spec.rect = {0, 0, 50, 50};
  HWND childOfHidden = windows.Create(spec);
  // A visible popup that is then minimised, so that IsIconic and the minimise style bit can be
  // checked together.
  HWND minimised = Popup(280, 600, 100, 80);
  ::ShowWindow(minimised, SW_MINIMIZE);

  const WindowHandle s = ToHandle(shown), m = ToHandle(minimised);
  EXPECT_TRUE(system.IsWindowVisible(s));
  EXPECT_NE(system.Style(s) & kStyleVisible, 0u);
  EXPECT_EQ(system.Style(s) & kStyleMinimize, 0u);
  EXPECT_FALSE(system.IsIconic(s));
  // The parent was created without WS_VISIBLE, so it stays hidden.
  EXPECT_FALSE(system.IsWindowVisible(ToHandle(hiddenParent)));
  // Its own style says visible, but a window shows only when its parents do.
  EXPECT_NE(system.Style(ToHandle(childOfHidden)) & kStyleVisible, 0u);
  EXPECT_FALSE(system.IsWindowVisible(ToHandle(childOfHidden)));
  EXPECT_TRUE(system.IsIconic(m));
  EXPECT_NE(system.Style(m) & kStyleMinimize, 0u);
}

TEST_F(WindowSystemTest, GeometryOfWindowsAndPoints) {
  HWND top = Popup(420, 240, 300, 200);
  TestWindowSpec child;
  child.style = WS_CHILD | WS_VISIBLE;
  child.parent = top;
  child.rect = {100, 50, 200, 150};
  HWND inner = windows.Create(child);

  Rect rect;
  ASSERT_TRUE(system.GetWindowRect(ToHandle(top), rect));
  // The child's rect {100,50,200,150} is relative to top's client area, which starts at 420,240
  // for this borderless popup. That puts the child at 520,290 to 620,390 on screen.
  EXPECT_EQ(rect, (Rect{420, 240, 720, 440}));  // right and bottom exclusive
  ASSERT_TRUE(system.GetWindowRect(ToHandle(inner), rect));
  EXPECT_EQ(rect, (Rect{520, 290, 620, 390}));

  // Client point 3,4 of inner is 520+3, 290+4 on screen. The same screen point in top's client
  // coordinates is 523-420, 294-240.
  EXPECT_EQ(system.ClientToScreen(ToHandle(inner), {3, 4}), (Point{523, 294}));
  EXPECT_EQ(system.ScreenToClient(ToHandle(top), {523, 294}), (Point{103, 54}));

  // 550,300 lies inside inner, so the child is hit rather than its parent.
  EXPECT_EQ(system.WindowFromPoint({550, 300}), ToHandle(inner));
  EXPECT_EQ(system.WindowFromPoint({430, 250}), ToHandle(top));
  EXPECT_EQ(system.WindowFromPoint({620, 300}), ToHandle(top));  // right edge is exclusive

  const WindowHandle desktop = system.DesktopWindow();
  EXPECT_NE(desktop, 0u);
  EXPECT_TRUE(system.IsWindow(desktop));
}

TEST_F(WindowSystemTest, ResizeSetsTheOuterSizeAndKeepsThePlace) {
  HWND window = Popup(760, 240, 100, 80);
  // The new size is the outer size and the top-left stays put, so the edges become 760+240 and
  // 240+90.
  ASSERT_TRUE(system.ResizeWindow(ToHandle(window), 240, 90));
  Rect rect;
  ASSERT_TRUE(system.GetWindowRect(ToHandle(window), rect));
  EXPECT_EQ(rect, (Rect{760, 240, 1000, 330}));
}

TEST_F(WindowSystemTest, FindWindowForegroundAndAGoneWindow) {
  TestWindowSpec spec;
  spec.className = "CorvaneFindMe";
  spec.title = "find me";
  spec.rect = {900, 600, 1000, 680};
  const WindowHandle found = ToHandle(windows.Create(spec));
  // Searching by class alone, by title alone and by both finds the window. A matching class with
  // the wrong title finds nothing.
  EXPECT_EQ(system.FindWindow("CorvaneFindMe", ""), found);
  EXPECT_EQ(system.FindWindow("", "find me"), found);
  EXPECT_EQ(system.FindWindow("CorvaneFindMe", "find me"), found);
  EXPECT_EQ(system.FindWindow("CorvaneFindMe", "other title"), 0u);

  HWND other = Popup(1020, 600, 100, 80);
  // Found is made foreground first and then other, so each call has to actually move the
  // foreground.
  EXPECT_TRUE(system.SetForegroundWindow(found));
  EXPECT_EQ(system.ForegroundWindow(), found);
  EXPECT_TRUE(system.SetForegroundWindow(ToHandle(other)));
  EXPECT_EQ(system.ForegroundWindow(), ToHandle(other));

  ::DestroyWindow(other);
  // After DestroyWindow, every call must report failure. GetWindowRect must also leave its output
  // untouched, which the preset rect shows.
  const WindowHandle gone = ToHandle(other);
  Rect rect{1, 2, 3, 4};
  EXPECT_FALSE(system.IsWindow(gone));
  EXPECT_FALSE(system.GetWindowRect(gone, rect));
  EXPECT_EQ(rect, (Rect{1, 2, 3, 4}));
  EXPECT_EQ(system.ClassName(gone, 100), "");
  EXPECT_EQ(system.WindowText(gone, 250), "");
  EXPECT_FALSE(system.IsWindowVisible(gone));
  EXPECT_FALSE(system.ResizeWindow(gone, 10, 10));
}

}  // namespace
