/*
 * Tests how the game window is found on a simulated desktop. CollectCandidateWindows filters
 * windows by size, title, class and state. FindChildByTitle and FindChildByClass search a window's
 * descendants. FindGameWindow picks a browser-class window: with no anchor set it takes the
 * front-most one, and with an anchor it takes only a window that owns the pixel under the anchor,
 * which it then keeps as the sticky window. In these scenes a window added later lies in front of
 * the earlier ones, and the tests rely on that order.
 */
#include "screen/window_finder.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "tests/unit/locate/locate_scene.h"

namespace {

// Large enough to pass the size filter. The first cases show that a window passes only when it is
// more than 450 wide and more than 400 high.
constexpr Rect kBig{0, 0, 1000, 700};

// Plain linear search, because the tests check only whether a window is in the list, not where it
// sits.
bool Contains(const std::vector<WindowHandle>& list, WindowHandle w) {
  return std::find(list.begin(), list.end(), w) != list.end();
}

// Each case is expected in or out on its own. The "Button" and store-title cases show that both of
// those text checks match case exactly, since only the lower-case variants get through.
TEST(CollectCandidateWindowsTest, FiltersBySizeTitleClassAndState) {
  struct Case {
    std::string className;
    std::string title;
    Rect rect;
    bool expected;
  };
  // The 99 filler characters push "Button" past the part of the class name that is read, as the
  // case comment below relies on.
  const std::string longPrefix(99, 'x');
  const Case cases[] = {
      {"Chrome_WidgetWin_1", "Game", {0, 0, 451, 401}, true},
      {"Chrome_WidgetWin_1", "Narrow", {0, 0, 450, 700}, false},
      {"Chrome_WidgetWin_1", "Low", {0, 0, 800, 400}, false},
      {"Chrome_WidgetWin_1", "", kBig, false},
      {"MyButtonHost", "Host", kBig, false},  // "Button" inside a longer name
      {"mybuttonhost", "Host lower", kBig, true},
      {"Qt5QWindowIcon", "Qt", kBig, false},
      {"ChatLineMessengerMain", "Messenger", kBig, false},
      {"ApplicationFrameWindow", "Microsoft Store - Apps", kBig, false},
      {"ApplicationFrameWindow", "microsoft store", kBig, true},
      // The class is read into 100 characters, so a skipped text past that is not seen.
      {longPrefix + "Button", "Long class", kBig, true},
  };
  LocateScene scene;
  std::vector<WindowHandle> handles;
  for (const Case& c : cases) handles.push_back(scene.AddWindow(c.className, c.title, c.rect));

  WindowHandle hidden = scene.AddWindow("Chrome_WidgetWin_1", "Hidden", kBig);
  scene.desktop.SetVisible(hidden, false);
  WindowHandle minimised = scene.AddWindow("Chrome_WidgetWin_1", "Minimised", kBig);
  scene.desktop.SetMinimized(minimised, true);

  // Seeded with one entry so the test can prove the collector appends. The return value is checked
  // to equal the number of entries added.
  std::vector<WindowHandle> candidates{12345};  // appended to, not replaced
  const int added = CollectCandidateWindows(scene.desktop, candidates);
  EXPECT_EQ(candidates[0], 12345u);
  EXPECT_EQ(added, static_cast<int>(candidates.size()) - 1);
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(Contains(candidates, handles[i]), cases[i].expected) << cases[i].className;
  }
  EXPECT_FALSE(Contains(candidates, hidden));
  EXPECT_FALSE(Contains(candidates, minimised));
}

// The final flag selects exact case. The list forms take the texts that must all appear and the
// texts that must not appear.
TEST(FindChildTest, RequiredForbiddenAndCaseAcrossDescendants) {
  LocateScene scene;
  WindowHandle top = scene.AddWindow("Frame", "Top", kBig);
  WindowHandle middle = scene.AddWindow("Middle", "", {0, 0, 500, 500}, nullptr, top);
  WindowHandle deep = scene.AddWindow("Chrome_RenderWidgetHostHWND", "New Tab - Microsoft Edge",
                                      {0, 0, 100, 100}, nullptr, middle);
  WindowSystem& ws = scene.desktop;

  // Matched regardless of case, and found two levels down through the middle window.
  EXPECT_EQ(FindChildByTitle(ws, top, "microsoft EDGE", false), deep);
  EXPECT_EQ(FindChildByTitle(ws, top, "microsoft EDGE", true), 0u);
  EXPECT_EQ(FindChildByTitle(ws, top, {"New Tab", "Edge"}, {}, true), deep);
  // Adding the same text to the forbidden list turns the match of the line above into no match.
  EXPECT_EQ(FindChildByTitle(ws, top, {"New Tab"}, {"Edge"}, true), 0u);
  EXPECT_EQ(FindChildByClass(ws, top, "chrome_renderwidgethosthwnd", false), deep);
  EXPECT_EQ(FindChildByClass(ws, top, "Middle", true), middle);
  // The empty title of the middle window never matches, not even an empty required text.
  EXPECT_EQ(FindChildByTitle(ws, top, "", true), deep);
  // The start window itself is never tested, so the search finds nothing even though its own title
  // holds the text and it has no children.
  EXPECT_EQ(FindChildByTitle(ws, deep, "Edge", false), 0u);
}

// Every window made through Browser uses the class that the candidate filter accepts.
struct FinderFixture : ::testing::Test {
  LocateScene scene;
  WindowHandle Browser(const std::string& title, Rect rect = kBig) {
    return scene.AddWindow("Chrome_WidgetWin_1", title, rect);
  }
};

// With no anchor, each call picks the current front-most browser-class window again. The Notepad
// windows lying in front are skipped, and no sticky window is kept.
TEST_F(FinderFixture, TakesTheFrontMostBrowserWhileNotLocated) {
  EXPECT_FALSE(scene.screen.FindGameWindow());
  EXPECT_EQ(scene.screen.window, 0u);

  WindowHandle back = Browser("Back");
  scene.AddWindow("Notepad", "Notes", kBig);
  WindowHandle front = Browser("Front");
  scene.AddWindow("Notepad", "More notes", kBig);
  EXPECT_TRUE(scene.screen.FindGameWindow());
  EXPECT_EQ(scene.screen.window, front);
  scene.desktop.BringToFront(back);
  EXPECT_TRUE(scene.screen.FindGameWindow());
  EXPECT_EQ(scene.screen.window, back);
  EXPECT_EQ(scene.screen.StickyWindow(), 0u);
}

// The frame class counts as a browser only through a child whose title carries the required text,
// which is matched regardless of case.
TEST_F(FinderFixture, FrameWindowIsABrowserOnlyWithAnEdgeChild) {
  WindowHandle frame = scene.AddWindow("ApplicationFrameWindow", "Frame", kBig);
  WindowHandle child = scene.AddWindow("Core", "Calculator", {0, 0, 100, 100}, nullptr, frame);
  EXPECT_FALSE(scene.screen.FindGameWindow());
  scene.desktop.SetTitle(child, "Spades - Kavro - Microsoft EDGE");
  EXPECT_TRUE(scene.screen.FindGameWindow());
  EXPECT_EQ(scene.screen.window, frame);
}

TEST_F(FinderFixture, ConfirmsTheBrowserUnderTheAnchorAndKeepsIt) {
  WindowHandle game = Browser("Game", {100, 100, 1100, 800});
  // The anchor is relative to the window's top-left corner, so 100 + 300 and 100 + 200 put it at
  // screen pixel (400, 300).
  scene.screen.anchorX = 300;
  scene.screen.anchorY = 200;
  // A chat window covers the anchor pixel (400, 300) on the screen.
  WindowHandle cover = scene.AddWindow("Notepad", "Chat", {350, 250, 500, 350});
  // With an anchor set, the only browser is still not taken unconfirmed while another window owns
  // the anchor pixel.
  EXPECT_FALSE(scene.screen.FindGameWindow());
  EXPECT_EQ(scene.screen.window, 0u);
  EXPECT_EQ(scene.screen.StickyWindow(), 0u);

  scene.desktop.MoveWindow(cover, {1200, 250, 1350, 350});
  EXPECT_TRUE(scene.screen.FindGameWindow());
  EXPECT_EQ(scene.screen.window, game);
  EXPECT_EQ(scene.screen.StickyWindow(), game);

  // Kept even behind another browser.
  WindowHandle other = Browser("Other");
  EXPECT_TRUE(scene.screen.FindGameWindow());
  EXPECT_EQ(scene.screen.window, game);

  // Minimised, it is no longer chosen; with the area still located the search fails once ...
  scene.desktop.SetMinimized(game, true);
  EXPECT_FALSE(scene.screen.FindGameWindow());
  EXPECT_EQ(scene.screen.StickyWindow(), 0u);
  // ... and once the anchor is gone the front browser is taken unconfirmed.
  scene.screen.anchorX = scene.screen.anchorY = 0;
  EXPECT_TRUE(scene.screen.FindGameWindow());
  EXPECT_EQ(scene.screen.window, other);
}

// Even after the game window is brought to the foreground, the topmost window stays above it and
// keeps owning the anchor pixel.
TEST_F(FinderFixture, OurTopmostWindowOverTheAnchorStaysThereWhenTheBrowserIsActivated) {
  WindowHandle game = Browser("Game", {100, 100, 1100, 800});
  scene.screen.anchorX = 300;
  scene.screen.anchorY = 200;
  SimWindowSpec ours;
  ours.className = "Corvane";
  ours.title = "Corvane";
  ours.rect = {350, 250, 650, 550};  // over the anchor pixel (400, 300)
  ours.topmost = true;
  WindowHandle main = scene.desktop.CreateWindow(ours);
  scene.screen.window = game;
  scene.screen.ActivateGameWindow();
  EXPECT_EQ(scene.desktop.ForegroundWindow(), game);
  EXPECT_FALSE(scene.screen.FindGameWindow());  // the pixel under the anchor is ours

  scene.desktop.MoveWindow(main, {1200, 250, 1500, 550});
  EXPECT_TRUE(scene.screen.FindGameWindow());
  EXPECT_EQ(scene.screen.StickyWindow(), game);
}

// Once the sticky window is hidden, the anchor is still set and no other window owns that pixel.
// The search therefore fails and the sticky window is cleared, even though another browser exists.
TEST_F(FinderFixture, HiddenStickyWindowIsDropped) {
  WindowHandle game = Browser("Game", {0, 0, 1000, 700});
  scene.screen.anchorX = 300;
  scene.screen.anchorY = 200;
  ASSERT_TRUE(scene.screen.FindGameWindow());
  ASSERT_EQ(scene.screen.StickyWindow(), game);
  scene.desktop.SetVisible(game, false);
  Browser("Other");
  EXPECT_FALSE(scene.screen.FindGameWindow());
  EXPECT_EQ(scene.screen.StickyWindow(), 0u);
}

// The class alone decides, so a chat program using the same class wins because it was added later.
TEST_F(FinderFixture, AnyChromeClassWindowInFrontWins) {
  Browser("Game");
  WindowHandle chatApp = scene.AddWindow("Chrome_WidgetWin_1", "Team chat", {50, 50, 800, 600});
  EXPECT_TRUE(scene.screen.FindGameWindow());
  EXPECT_EQ(scene.screen.window, chatApp);
}

// The Notepad window was added after the game window, so it starts in front until the activation
// call.
TEST_F(FinderFixture, ActivateBringsTheWindowToTheFront) {
  WindowHandle game = Browser("Game");
  scene.AddWindow("Notepad", "Notes", kBig);
  ASSERT_TRUE(scene.screen.FindGameWindow());
  scene.screen.ActivateGameWindow();
  EXPECT_EQ(scene.desktop.ForegroundWindow(), game);
}

}  // namespace
