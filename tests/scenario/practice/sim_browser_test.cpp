/*
 * Drives a simulated browser on a SimDesktop through mouse and keyboard input records and the
 * desktop clock. It checks the window's classes and page area size, the painted picture against a
 * page rendered directly, double-click timing, computer moves, zoom, resizing and tiny windows.
 * Open or OpenSimBrowser must run before any helper that uses browser; the helpers turn page
 * points into screen points through the window rectangle and the frame offsets.
 */
#include <gtest/gtest.h>

#include "platform/input.h"
#include "practice/browser_frame.h"
#include "practice/game_driver.h"
#include "practice/page_geometry.h"
#include "practice/screens.h"
#include "practice/sim_browser_host.h"

using namespace practice;

namespace {

class SimBrowserTest : public ::testing::Test {
 protected:
  // varyLook is off, so fixed page points such as StartButton need no look shift.
  void Open(int zoomPercent = 100) {
    SimBrowserOptions options;
    options.site.zoomPercent = zoomPercent;
    options.site.varyLook = false;
    browser = OpenSimBrowser(desktop, options);
  }
  // Screen point = window origin + browser frame offset + page point.
  Point Screen(Point page) {
    Rect r;
    desktop.GetWindowRect(browser->window, r);
    return Point{r.left + kFrameLeft + page.x, r.top + kFrameTop + page.y};
  }
  // A left button down, 25 ms on the desktop clock, then a left button up at the same cursor
  // position.
  void Press(Point page) {
    desktop.SetCursorPos(Screen(page));
    InputRecord down;
    down.mouseFlags = kMouseLeftDown;
    desktop.SendInput(down);
    desktop.Sleep(25);
    InputRecord up;
    up.mouseFlags = kMouseLeftUp;
    desktop.SendInput(up);
  }
  void Key(int vk, bool down) {
    InputRecord key;
    key.type = kInputKeyboard;
    key.virtualKey = static_cast<std::uint16_t>(vk);
    // A key down carries no flags; only the key up is marked.
    key.keyFlags = down ? 0 : kKeyEventKeyUp;
    desktop.SendInput(key);
  }
  Image WindowPicture() {
    Rect r;
    desktop.GetWindowRect(browser->window, r);
    // Capture rectangles are inclusive (a 6-pixel-wide window captures 6 columns), hence right - 1
    // and bottom - 1.
    return desktop.CaptureScreen(Rect{r.left, r.top, r.right - 1, r.bottom - 1});
  }
  // The picture the window should show: the site's current page inside a browser frame with this
  // title, at the window size for the standard page.
  Image Expected() {
    Image page;
    browser->site->Render(page);
    Image window(WindowWidthFor(kPageWidth), WindowHeightFor(kPageHeight));
    DrawBrowserWindow(window, page, "Spades - Practice Tables");
    return window;
  }
  // A point 45 by 15 pixels inside the start button's top-left corner.
  Point StartButton() { return Plus(kStartButtonTopLeft, Point{45, 15}); }

  SimDesktop desktop;
  std::unique_ptr<SimBrowser> browser;
};

TEST_F(SimBrowserTest, TheWindowIsABrowserWithItsPageAreaShowingThePage) {
  Open();
  EXPECT_EQ(desktop.ClassName(browser->window, 100), "Chrome_WidgetWin_1");
  const auto children = desktop.ChildWindows(browser->window);
  ASSERT_EQ(children.size(), 1u);
  EXPECT_EQ(desktop.ClassName(children[0], 100), "Chrome_RenderWidgetHostHWND");
  Rect area;
  desktop.GetWindowRect(children[0], area);
  // The page area keeps the 848 by 600 page size.
  EXPECT_EQ(area.right - area.left, 848);
  EXPECT_EQ(area.bottom - area.top, 600);
  EXPECT_TRUE(WindowPicture() == Expected());
}

TEST_F(SimBrowserTest, ClicksAndDoubleClicksDriveTheGame) {
  Open();
  Press(StartButton());
  ASSERT_EQ(browser->site->game().phase(), Phase::kOffer);
  SpadesGame& game = browser->site->game();
  ASSERT_TRUE(PlayUntil(game, [](const SpadesGame& g) { return g.UserToPlay(); }, {}));
  const int n = static_cast<int>(game.hand(kUserSeat).size());
  const int card = game.UserLegalPlays().front();
  const Point a = kTableAnchor;
  // The hand is centred as it shrinks, shifting by half a card step per missing card; for example,
  // with n = 12, card 0 lies half a step right of a full hand's first card. The +10 and +30 land
  // inside the card.
  const Point place{
      a.x + kHandCornerStart.x + (13 - n) * kHandCardStep / 2 + card * kHandCardStep + 10,
      a.y + kHandCornerStart.y + 30};
  // Two clicks too far apart in time are two single clicks.
  Press(place);
  // Waiting past the double-click window turns the next press into a fresh single click, so the
  // card stays in the hand.
  desktop.Advance(SimBrowserHost::kDoubleClickMs + 10);
  Press(place);
  EXPECT_EQ(static_cast<int>(game.hand(kUserSeat).size()), n);
  desktop.Sleep(10);
  Press(place);  // the second click of a double click, 35 ms after the first
  // The double click plays the card: the hand shrinks by one and the user's seat shows a trick
  // card.
  EXPECT_EQ(static_cast<int>(game.hand(kUserSeat).size()), n - 1);
  EXPECT_TRUE(game.trickBySeat()[kUserSeat].has_value());
}

TEST_F(SimBrowserTest, TheComputerSeatsMoveWithTheDesktopClock) {
  Open();
  Press(StartButton());
  SpadesGame& game = browser->site->game();
  ASSERT_TRUE(game.Confirm());
  // When the user bids first, the lowest bid passes the turn on, so seat below is a computer seat.
  if (game.turn() == kUserSeat) {
    ASSERT_TRUE(game.PlaceBid(game.UserLowestBid()));
  }
  const int seat = game.turn();
  // One millisecond short of the computer's move delay; the capture lets the page catch up with
  // the clock, and the bid is still unmade.
  desktop.Advance(SpadesGame::kComputerMoveMs - 1);
  WindowPicture();
  EXPECT_FALSE(game.bids()[seat].Made());
  desktop.Advance(1);
  WindowPicture();  // the page follows the clock when it is shown or clicked
  EXPECT_TRUE(game.bids()[seat].Made());
}

TEST_F(SimBrowserTest, AnotherZoomIsResetByControlZero) {
  Open(125);
  EXPECT_FALSE(WindowPicture() == Expected());
  Key(kVk0, true);  // without Ctrl nothing happens
  Key(kVk0, false);
  EXPECT_EQ(browser->site->zoomPercent(), 125);
  Key(kVkControl, true);
  Key(kVk0, true);
  Key(kVk0, false);
  Key(kVkControl, false);
  EXPECT_EQ(browser->site->zoomPercent(), 100);
  EXPECT_TRUE(WindowPicture() == Expected());
}

TEST_F(SimBrowserTest, ClicksAtAZoomLandWhereThePageIsDrawn) {
  Open(125);
  const Point start = StartButton();
  // At 125 percent, the page point scales by 5/4; for example, x = 100 becomes 125.
  Press(Point{start.x * 125 / 100, start.y * 125 / 100});
  EXPECT_EQ(browser->site->game().phase(), Phase::kOffer);
}

TEST_F(SimBrowserTest, ResizingTheWindowResizesThePageArea) {
  SimBrowserOptions options;
  options.pageAreaWidth = 900;
  options.pageAreaHeight = 560;
  browser = OpenSimBrowser(desktop, options);
  Rect outer;
  desktop.GetWindowRect(browser->window, outer);
  // The window is made 52 pixels narrower and 40 pixels taller, yet the page area remains 848 by
  // 600.
  desktop.ResizeWindow(browser->window, outer.right - outer.left - 52,
                       outer.bottom - outer.top + 40);
  Rect area;
  desktop.GetWindowRect(browser->pageArea, area);
  EXPECT_EQ(area.right - area.left, 848);
  EXPECT_EQ(area.bottom - area.top, 600);
}

TEST_F(SimBrowserTest, ATinyWindowOrAnOddZoomStillPaintsAndTakesClicks) {
  SimBrowserOptions options;
  options.site.zoomPercent = 0;
  browser = OpenSimBrowser(desktop, options);
  // A zoom of 0 is reported as 25 percent.
  EXPECT_EQ(browser->site->zoomPercent(), 25);
  desktop.ResizeWindow(browser->window, 6, 5);
  EXPECT_EQ(WindowPicture().Width(), 6);
  // Presses far outside the page, in a 6 by 5 window, must leave the game waiting.
  Press(Point{-3, -70});
  Press(Point{2000, 2000});
  EXPECT_EQ(browser->site->game().phase(), Phase::kWaiting);
}

}  // namespace
