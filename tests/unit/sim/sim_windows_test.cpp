/*
 * Tests the simulated desktop's window management: the z-order of top-level windows, choosing and
 * refusing the foreground, topmost windows, parent and child trees with relative coordinates, and
 * class and title lookup cut to a buffer size. It also covers hit-testing by point and resizing,
 * which is recorded both on the desktop and in the window's content. The fixture holds an 800 x
 * 600 desktop and helpers that create contentless top-level windows, titled after their class, and
 * visible contentless children.
 */
#include <gtest/gtest.h>

#include "platform/sim/sim_desktop.h"
#include "recording_content.h"

namespace {

struct SimWindowsTest : testing::Test {
  SimDesktop desktop{800, 600};
  // Creates a top-level window (parent 0) titled "<class> title"; a style without kStyleVisible
  // makes it hidden.
  WindowHandle Top(const std::string& cls, Rect rect, std::uint32_t style = kStyleVisible) {
    return desktop.CreateWindow({cls, cls + " title", rect, 0, style, nullptr});
  }
  WindowHandle Child(WindowHandle parent, const std::string& cls, Rect rect) {
    return desktop.CreateWindow({cls, "", rect, parent, kStyleVisible, nullptr});
  }
};

TEST_F(SimWindowsTest, ZOrderEnumerationAndForeground) {
  const WindowHandle a = Top("A", {0, 0, 100, 100});
  const WindowHandle b = Top("B", {50, 50, 200, 200});
  // TopLevelWindows lists windows front to back, and the most recently created one is in front and
  // in the foreground.
  EXPECT_EQ(desktop.TopLevelWindows(), (std::vector<WindowHandle>{b, a}));
  EXPECT_EQ(desktop.ForegroundWindow(), b);

  desktop.BringToFront(a);
  EXPECT_EQ(desktop.TopLevelWindows(), (std::vector<WindowHandle>{a, b}));
  EXPECT_EQ(desktop.ForegroundWindow(), a);
  EXPECT_TRUE(desktop.SetForegroundWindow(b));
  EXPECT_EQ(desktop.TopLevelWindows().front(), b);

  desktop.SetMinimized(b, true);
  EXPECT_TRUE(desktop.IsIconic(b));
  EXPECT_NE(desktop.Style(b) & kStyleMinimize, 0u);
  // Minimising the foreground window passes the foreground to a, the next window in z-order that
  // is showing.
  EXPECT_EQ(desktop.ForegroundWindow(), a);

  desktop.DestroyWindow(a);
  EXPECT_FALSE(desktop.IsWindow(a));
  EXPECT_EQ(desktop.ForegroundWindow(), 0u);  // b is minimised
  // A destroyed handle cannot be made foreground.
  EXPECT_FALSE(desktop.SetForegroundWindow(a));
}

TEST_F(SimWindowsTest, TopmostWindowsStayInFrontAndTheForegroundMayBeRefused) {
  const WindowHandle ours = desktop.CreateWindow(
      {"Ours", "Corvane", {0, 0, 100, 100}, 0, kStyleVisible, nullptr, /*topmost=*/true});
  const WindowHandle a = Top("A", {0, 0, 300, 300});
  const WindowHandle b = Top("B", {0, 0, 300, 300});
  // The topmost window stays first although two ordinary windows were created after it.
  EXPECT_EQ(desktop.TopLevelWindows(), (std::vector<WindowHandle>{ours, b, a}));
  EXPECT_EQ(desktop.ForegroundWindow(), b);

  // Activated or brought forward, a window still lies behind the topmost one.
  EXPECT_TRUE(desktop.SetForegroundWindow(a));
  EXPECT_EQ(desktop.TopLevelWindows(), (std::vector<WindowHandle>{ours, a, b}));
  EXPECT_EQ(desktop.ForegroundWindow(), a);
  EXPECT_EQ(desktop.WindowFromPoint({50, 50}), ours);
  EXPECT_EQ(desktop.WindowFromPoint({150, 150}), a);

  desktop.SetTopmost(ours, false);  // back among the others, at their front
  desktop.BringToFront(b);
  // Ours stays in front of a after losing topmost, and bringing b forward then puts b before it.
  EXPECT_EQ(desktop.TopLevelWindows(), (std::vector<WindowHandle>{b, ours, a}));
  desktop.SetTopmost(a, true);
  // Making a topmost moves it ahead of every ordinary window.
  EXPECT_EQ(desktop.TopLevelWindows(), (std::vector<WindowHandle>{a, b, ours}));

  desktop.SetRefuseForeground(true);
  // With refusal on, the call fails and neither the foreground nor the z-order changes.
  EXPECT_FALSE(desktop.SetForegroundWindow(ours));
  EXPECT_EQ(desktop.ForegroundWindow(), b);
  EXPECT_EQ(desktop.TopLevelWindows(), (std::vector<WindowHandle>{a, b, ours}));
  desktop.SetRefuseForeground(false);
  EXPECT_TRUE(desktop.SetForegroundWindow(ours));
  EXPECT_EQ(desktop.ForegroundWindow(), ours);
}

TEST_F(SimWindowsTest, ChildrenGeometryAndVisibility) {
  const WindowHandle top = Top("Chrome_WidgetWin_1", {100, 50, 948, 650});
  const WindowHandle page = Child(top, "Chrome_RenderWidgetHostHWND", {8, 80, 856, 680});
  const WindowHandle inner = Child(page, "Inner", {10, 10, 20, 20});
  const WindowHandle side = Child(top, "Side", {0, 0, 5, 5});
  // ChildWindows lists all descendants depth first, newest sibling first: side before page, and
  // inner directly after its parent page.
  EXPECT_EQ(desktop.ChildWindows(top), (std::vector<WindowHandle>{side, page, inner}));
  EXPECT_EQ(desktop.Parent(inner), page);
  EXPECT_EQ(desktop.Parent(top), 0u);
  // A parent handle that names no window makes creation fail with handle 0.
  EXPECT_EQ(desktop.CreateWindow({"X", "", {0, 0, 1, 1}, 4242}), 0u);  // no such parent

  Rect r;
  ASSERT_TRUE(desktop.GetWindowRect(inner, r));
  // Child positions add up through their parents: top (100, 50) + page (8, 80) + inner (10, 10)
  // gives (118, 140), 10 x 10 in size.
  EXPECT_EQ(r, (Rect{118, 140, 128, 150}));
  // Page's top-left is at (108, 130) on screen, so client (1, 2) maps to (109, 132) and back.
  EXPECT_EQ(desktop.ClientToScreen(page, {1, 2}), (Point{109, 132}));
  EXPECT_EQ(desktop.ScreenToClient(page, {109, 132}), (Point{1, 2}));
  ASSERT_TRUE(desktop.GetWindowRect(desktop.DesktopWindow(), r));
  // The desktop window's rectangle is the whole 800 x 600 screen.
  EXPECT_EQ(r, (Rect{0, 0, 800, 600}));

  desktop.SetVisible(top, false);
  // A child counts as invisible while its parent is hidden, yet its own visible style bit stays
  // set.
  EXPECT_FALSE(desktop.IsWindowVisible(inner));  // hidden with its parent
  EXPECT_NE(desktop.Style(inner) & kStyleVisible, 0u);

  desktop.DestroyWindow(top);
  // Destroying a window destroys its descendants too.
  EXPECT_FALSE(desktop.IsWindow(inner));
  EXPECT_FALSE(desktop.GetWindowRect(inner, r));
  EXPECT_TRUE(desktop.ChildWindows(top).empty());
}

TEST_F(SimWindowsTest, NamesAreCutToTheBuffer) {
  const WindowHandle w = Top("Chrome_WidgetWin_1", {0, 0, 10, 10});
  desktop.SetTitle(w, "Spades - Kavro");
  EXPECT_EQ(desktop.ClassName(w, 256), "Chrome_WidgetWin_1");
  // The buffer size counts a terminating character, so a size of 7 keeps six characters.
  EXPECT_EQ(desktop.ClassName(w, 7), "Chrome");
  EXPECT_EQ(desktop.WindowText(w, 7), "Spades");
  // A zero buffer size gives empty text; an unknown handle gives empty text and style 0.
  EXPECT_EQ(desktop.WindowText(w, 0), "");
  EXPECT_EQ(desktop.WindowText(12345, 100), "");
  EXPECT_EQ(desktop.Style(12345), 0u);

  // An empty class or title places no condition on the search.
  EXPECT_EQ(desktop.FindWindow("Chrome_WidgetWin_1", ""), w);
  EXPECT_EQ(desktop.FindWindow("", "Spades - Kavro"), w);
  EXPECT_EQ(desktop.FindWindow("Other", ""), 0u);
}

TEST_F(SimWindowsTest, WindowFromPointFindsTheDeepestShowingWindow) {
  const WindowHandle back = Top("Back", {0, 0, 400, 400});
  const WindowHandle front = Top("Front", {300, 300, 500, 500});
  const WindowHandle child = Child(back, "Child", {10, 10, 50, 50});
  // Style 0 leaves this full-screen window hidden, so it never wins a hit test.
  const WindowHandle hidden = Top("Hidden", {0, 0, 800, 600}, 0);
  (void)hidden;
  struct Case {
    Point p;
    WindowHandle expected;
  };
  // The child covers screen (10, 10) to (50, 50) with its right and bottom edges exclusive, so
  // (50, 50) falls to back; (600, 10) lies outside every showing window and answers with the
  // desktop window.
  const Case cases[] = {
      {{20, 20}, child},   {{9, 9}, back},     {{310, 310}, front},
      {{399, 399}, front}, {{299, 299}, back}, {{600, 10}, desktop.DesktopWindow()},
      {{50, 50}, back},
  };
  for (const Case& c : cases)
    EXPECT_EQ(desktop.WindowFromPoint(c.p), c.expected) << c.p.x << "," << c.p.y;
}

TEST_F(SimWindowsTest, ResizeKeepsTheCornerAndIsRecorded) {
  RecordingContent content(Rgb(1, 2, 3));
  const WindowHandle w =
      desktop.CreateWindow({"B", "", {100, 50, 948, 650}, 0, kStyleVisible, &content});
  // Resizing keeps the left and top edges: right becomes 100 + 870 = 970 and bottom becomes 50 +
  // 700 = 750.
  ASSERT_TRUE(desktop.ResizeWindow(w, 870, 700));
  Rect r;
  desktop.GetWindowRect(w, r);
  EXPECT_EQ(r, (Rect{100, 50, 970, 750}));
  // The desktop records each resize with its new rectangle, and the content is told the new width
  // and height.
  ASSERT_EQ(desktop.resizes.size(), 1u);
  EXPECT_EQ(desktop.resizes[0], std::make_pair(w, Rect{100, 50, 970, 750}));
  EXPECT_EQ(content.resizedTo, (std::vector<Point>{{870, 700}}));
  // Resizing an unknown handle fails.
  EXPECT_FALSE(desktop.ResizeWindow(99, 10, 10));
}

}  // namespace
