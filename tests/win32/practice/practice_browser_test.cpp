#include <gtest/gtest.h>

#include "browser_process.h"
#include "practice/browser_frame.h"
#include "practice/page_geometry.h"
#include "practice/page_renderer.h"
#include "practice/practice_site.h"
#include "practice/screens.h"

using practice::RecordEntry;

namespace {

RECT ScreenRect(HWND window) {
  RECT r{};
  GetWindowRect(window, &r);
  return r;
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
  return WaitFor([&] { return CaptureScreen(ScreenRect(pageArea)) == expected; }, 5000);
}

bool HasEntry(const BrowserProcess& b, const char* kind, const char* key, int value) {
  for (const RecordEntry& e : b.Record(kind)) {
    if (e.Int(key) == value) return true;
  }
  return false;
}

TEST(PracticeBrowser, LooksLikeTheBrowserAndAnswersZoomClicksAndResizing) {
  BrowserProcess b;
  ASSERT_TRUE(b.Start("--zoom 110 --pos 40,30"));
  char title[250] = {};
  GetWindowTextA(b.window, title, sizeof(title));
  EXPECT_STREQ(title, "Spades - Practice Tables - Practice Browser");
  const RECT w = ScreenRect(b.window);
  const RECT area = ScreenRect(b.pageArea);
  EXPECT_EQ(w.left, 40);
  EXPECT_EQ(w.top, 30);
  EXPECT_EQ(w.right - w.left, 864);
  EXPECT_EQ(w.bottom - w.top, 688);
  EXPECT_EQ(area.left - w.left, practice::kFrameLeft);
  EXPECT_EQ(area.top - w.top, practice::kFrameTop);
  EXPECT_EQ(area.right - area.left, 848);
  EXPECT_EQ(area.bottom - area.top, 600);

  // Painted pixel for pixel as the site draws it, first at 110 %, then at 100 % after Ctrl+0.
  ASSERT_TRUE(PageShows(b.pageArea, WaitingTable(110)));
  SetForegroundWindow(b.window);
  PressCtrl0();
  EXPECT_TRUE(WaitFor([&] { return HasEntry(b, practice::record::kZoom, "percent", 100); }));
  EXPECT_TRUE(PageShows(b.pageArea, WaitingTable(100)));

  // The Start button at its known place; the first table is drawn a pixel up and left.
  const POINT start{area.left + practice::kStartButtonTopLeft.x + 45 - 1,
                    area.top + practice::kStartButtonTopLeft.y + 15 - 1};
  ClickAt(start);
  ASSERT_TRUE(WaitFor([&] { return HasEntry(b, practice::record::kDeal, "game", 1); }));
  const std::vector<RecordEntry> clicks = b.Record(practice::record::kClick);
  ASSERT_EQ(clicks.size(), 1u);
  EXPECT_EQ(clicks[0].Text("target"), "start");
  EXPECT_EQ(clicks[0].Int("hit"), 1);
  EXPECT_EQ(clicks[0].Int("acted"), 1);
  EXPECT_EQ(clicks[0].Int("x"), start.x - area.left);

  // Confirm the hand; the user bids first at this seed (one, the lowest button), then the
  // computer seats.
  const Point anchor = practice::Plus(practice::kTableAnchor, Point{-1, -1});
  const Point confirm = practice::Plus(anchor, practice::kConfirmCentre);
  ClickAt(POINT{area.left + confirm.x, area.top + confirm.y});
  ASSERT_TRUE(WaitFor([&] { return b.Record(practice::record::kClick).size() == 2; }));
  const Point one = practice::Plus(anchor, practice::kFirstBidButtonCentre);
  ClickAt(POINT{area.left + one.x, area.top + one.y});
  EXPECT_TRUE(WaitFor([&] { return b.Record(practice::record::kBid).size() == 4; }));
  for (const RecordEntry& bid : b.Record(practice::record::kBid)) EXPECT_EQ(bid.Int("legal"), 1);
  EXPECT_TRUE(HasEntry(b, practice::record::kBid, "seat", practice::kUserSeat));
  Sleep(1000);
  SaveArtifact(CaptureScreen(ScreenRect(b.window)), "practice_browser_table");

  // The page area follows the window's size.
  SetWindowPos(b.window, nullptr, 0, 0, 700, 500, SWP_NOMOVE | SWP_NOZORDER);
  EXPECT_TRUE(WaitFor([&] { return HasEntry(b, practice::record::kResize, "w", 684); }));
  const RECT smaller = ScreenRect(b.pageArea);
  EXPECT_EQ(smaller.right - smaller.left, 684);
  EXPECT_EQ(smaller.bottom - smaller.top, 412);
  Sleep(300);  // the frame's repaint
  SaveArtifact(CaptureScreen(ScreenRect(b.window)), "practice_browser_small");

  PostMessageA(b.window, WM_CLOSE, 0, 0);
  EXPECT_EQ(b.WaitForExit(), 0);
  EXPECT_EQ(b.Record().back().kind, "quit");
}

TEST(PracticeBrowser, SurvivesOddSizesMinimisingAndBadOptions) {
  BrowserProcess b;
  ASSERT_TRUE(b.Start("--size 1,1 --title \"Spades tab\""));
  for (SIZE size : {SIZE{1, 1}, SIZE{12, 40}, SIZE{200, 95}, SIZE{3000, 2000}, SIZE{864, 688}}) {
    SetWindowPos(b.window, nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER);
    Sleep(100);
  }
  ShowWindow(b.window, SW_MINIMIZE);
  Sleep(300);
  EXPECT_TRUE(IsIconic(b.window));
  ShowWindow(b.window, SW_RESTORE);
  Sleep(300);
  ShowWindow(b.window, SW_MAXIMIZE);
  Sleep(300);
  ShowWindow(b.window, SW_RESTORE);
  ASSERT_EQ(WaitForSingleObject(b.process.hProcess, 0), static_cast<DWORD>(WAIT_TIMEOUT));
  const RECT area = ScreenRect(b.pageArea);
  EXPECT_EQ(area.right - area.left, 848);
  EXPECT_EQ(area.bottom - area.top, 600);
  EXPECT_TRUE(PageShows(b.pageArea, WaitingTable(100)));
  for (const RecordEntry& e : b.Record(practice::record::kResize)) {
    EXPECT_GE(*e.Int("w"), 0);
    EXPECT_GE(*e.Int("h"), 0);
  }
  PostMessageA(b.window, WM_CLOSE, 0, 0);
  EXPECT_EQ(b.WaitForExit(), 0);

  BrowserProcess bad;
  EXPECT_FALSE(bad.Start("--zoom 7"));
  EXPECT_EQ(bad.WaitForExit(), 2);
}

}  // namespace
