/*
 * Tests the practice browser program end to end through PracticeBrowser. It checks the window
 * title and frame geometry, pixel-exact painting against the site's own renderer at two zoom
 * levels, clicks and bids in the record file, page-area resizing, odd sizes, minimising, and a
 * rejected option. Each test uses its own record file in the temporary folder and drives the
 * program with real input. Where it can, it waits on record entries or screen captures rather than
 * fixed delays. The expected pixels come from rendering the waiting table in this process, so they
 * match only while the program draws it the same way.
 */
#include "tests/win32/support/practice_browser.h"

#include <gtest/gtest.h>

#include "practice/browser_frame.h"
#include "practice/page_geometry.h"
#include "practice/page_renderer.h"
#include "practice/practice_site.h"
#include "practice/screens.h"
#include "tests/win32/support/desktop.h"

using practice::RecordEntry;
using namespace wintest;

namespace {

// Deleting the old file first means every entry read later comes from this run.
std::string RecordFile(const char* name) {
  char temp[MAX_PATH] = {};
  GetTempPathA(MAX_PATH, temp);
  const std::string path = std::string(temp) + name;
  DeleteFileA(path.c_str());  // a record left by an earlier run
  return path;
}

// The page as the site draws it before the first click, at a zoom.
Image WaitingTable(int zoom) {
  practice::PracticeSite::Options options;
  practice::PracticeSite site(options);
  Image page;
  site.Render(page);
  return practice::ZoomPage(page, zoom);
}

bool PageShows(HWND pageArea, const Image& expected) {
  // Polls for up to 5 s because the program paints on its own schedule. The whole capture of the
  // page area must equal the expected image.
  return WaitFor([&] { return CaptureScreen(ScreenRect(pageArea)) == expected; }, 5000);
}

bool HasEntry(const PracticeBrowser& b, const char* kind, const char* key, int value) {
  for (const RecordEntry& e : b.Entries(kind)) {
    if (e.Int(key) == value) return true;
  }
  return false;
}

TEST(PracticeBrowser, LooksLikeTheBrowserAndAnswersZoomClicksAndResizing) {
  PracticeBrowser b(PRACTICE_BROWSER_EXE, RecordFile("practice_record_zoom.txt"));
  ASSERT_TRUE(b.Start("--zoom 110 --pos 40,30"));
  char title[250] = {};
  GetWindowTextA(b.Window(), title, sizeof(title));
  EXPECT_STREQ(title, "Spades - Practice Tables - Practice Browser");
  const RECT w = ScreenRect(b.Window());
  const RECT area = ScreenRect(b.PageArea());
  EXPECT_EQ(w.left, 40);
  EXPECT_EQ(w.top, 30);
  // The outer window is 864 by 688, and the page area inside it is 848 by 600 at the frame's
  // offsets.
  EXPECT_EQ(w.right - w.left, 864);
  EXPECT_EQ(w.bottom - w.top, 688);
  EXPECT_EQ(area.left - w.left, practice::kFrameLeft);
  EXPECT_EQ(area.top - w.top, practice::kFrameTop);
  EXPECT_EQ(area.right - area.left, 848);
  EXPECT_EQ(area.bottom - area.top, 600);

  // Painted pixel for pixel as the site draws it, first at 110 %, then at 100 % after Ctrl+0.
  ASSERT_TRUE(PageShows(b.PageArea(), WaitingTable(110)));
  SetForegroundWindow(b.Window());
  PressChord(VK_CONTROL, '0');
  // Waiting for the recorded 100 percent zoom entry makes sure the program has handled Ctrl+0
  // before the 100 % picture is expected.
  EXPECT_TRUE(WaitFor([&] { return HasEntry(b, practice::record::kZoom, "percent", 100); }));
  EXPECT_TRUE(PageShows(b.PageArea(), WaitingTable(100)));

  // The Start button at its known place; the first table is drawn a pixel up and left.
  const POINT start{area.left + practice::kStartButtonTopLeft.x + 45 - 1,
                    area.top + practice::kStartButtonTopLeft.y + 15 - 1};
  // The click lands 45,15 inside the button from its top-left, minus the one-pixel offset noted
  // above. The recorded x must equal that point in page coordinates.
  Click(start);
  ASSERT_TRUE(WaitFor([&] { return HasEntry(b, practice::record::kDeal, "game", 1); }));
  const std::vector<RecordEntry> clicks = b.Entries(practice::record::kClick);
  ASSERT_EQ(clicks.size(), 1u);
  EXPECT_EQ(clicks[0].Text("target"), "start");
  EXPECT_EQ(clicks[0].Int("hit"), 1);
  EXPECT_EQ(clicks[0].Int("acted"), 1);
  EXPECT_EQ(clicks[0].Int("x"), start.x - area.left);

  // Confirm the hand; the user bids first at this seed (one, the lowest button), then the
  // computer seats.
  const Point anchor = practice::Plus(practice::kTableAnchor, Point{-1, -1});
  const Point confirm = practice::Plus(anchor, practice::kConfirmCentre);
  Click(POINT{area.left + confirm.x, area.top + confirm.y});
  // The confirm click must be recorded as the second click before the bid is clicked, so the two
  // are handled in order.
  ASSERT_TRUE(WaitFor([&] { return b.Entries(practice::record::kClick).size() == 2; }));
  const Point one = practice::Plus(anchor, practice::kFirstBidButtonCentre);
  Click(POINT{area.left + one.x, area.top + one.y});
  // Four bid entries are expected, one of them from the user's seat, and every one must be marked
  // legal.
  EXPECT_TRUE(WaitFor([&] { return b.Entries(practice::record::kBid).size() == 4; }));
  for (const RecordEntry& bid : b.Entries(practice::record::kBid)) EXPECT_EQ(bid.Int("legal"), 1);
  EXPECT_TRUE(HasEntry(b, practice::record::kBid, "seat", practice::kUserSeat));
  // A fixed pause before the screenshot, which is saved for viewing and not compared.
  Sleep(1000);
  SaveImage(CaptureScreen(ScreenRect(b.Window())), "practice_browser_table");

  // The page area follows the window's size.
  SetWindowPos(b.Window(), nullptr, 0, 0, 700, 500, SWP_NOMOVE | SWP_NOZORDER);
  // An outer width of 700 gives a page width of 684, 16 less, as 864 gives 848. The height of 500
  // gives 412, 88 less, as 688 gives 600.
  EXPECT_TRUE(WaitFor([&] { return HasEntry(b, practice::record::kResize, "w", 684); }));
  const RECT smaller = ScreenRect(b.PageArea());
  EXPECT_EQ(smaller.right - smaller.left, 684);
  EXPECT_EQ(smaller.bottom - smaller.top, 412);
  Sleep(300);  // the frame's repaint
  SaveImage(CaptureScreen(ScreenRect(b.Window())), "practice_browser_small");

  PostMessageA(b.Window(), WM_CLOSE, 0, 0);
  EXPECT_EQ(b.WaitForExit(), 0);
  // The quit must be the last entry, so nothing is recorded after the close.
  EXPECT_EQ(b.Record().entries.back().kind, "quit");
}

TEST(PracticeBrowser, SurvivesOddSizesMinimisingAndBadOptions) {
  PracticeBrowser b(PRACTICE_BROWSER_EXE, RecordFile("practice_record_sizes.txt"));
  ASSERT_TRUE(b.Start("--size 1,1 --title \"Spades tab\""));
  // The sizes run from 1 by 1 to beyond a usual screen and end at 864 by 688, so the page area can
  // be checked at its normal size afterwards.
  for (SIZE size : {SIZE{1, 1}, SIZE{12, 40}, SIZE{200, 95}, SIZE{3000, 2000}, SIZE{864, 688}}) {
    SetWindowPos(b.Window(), nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER);
    Sleep(100);
  }
  ShowWindow(b.Window(), SW_MINIMIZE);
  Sleep(300);
  EXPECT_TRUE(IsIconic(b.Window()));
  ShowWindow(b.Window(), SW_RESTORE);
  Sleep(300);
  ShowWindow(b.Window(), SW_MAXIMIZE);
  Sleep(300);
  ShowWindow(b.Window(), SW_RESTORE);
  // The program must still be running after all the resizing, minimising and maximising before its
  // page area is measured.
  ASSERT_TRUE(b.Running());
  const RECT area = ScreenRect(b.PageArea());
  EXPECT_EQ(area.right - area.left, 848);
  EXPECT_EQ(area.bottom - area.top, 600);
  EXPECT_TRUE(PageShows(b.PageArea(), WaitingTable(100)));
  // No resize entry may report a negative width or height, even for windows smaller than the
  // frame.
  for (const RecordEntry& e : b.Entries(practice::record::kResize)) {
    EXPECT_GE(*e.Int("w"), 0);
    EXPECT_GE(*e.Int("h"), 0);
  }
  PostMessageA(b.Window(), WM_CLOSE, 0, 0);
  EXPECT_EQ(b.WaitForExit(), 0);

  PracticeBrowser bad(PRACTICE_BROWSER_EXE, RecordFile("practice_record_bad.txt"));
  // A zoom of 7 must make Start fail, and the process must exit with code 2.
  EXPECT_FALSE(bad.Start("--zoom 7"));
  EXPECT_EQ(bad.WaitForExit(), 2);
}

}  // namespace
