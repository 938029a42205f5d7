#include <gtest/gtest.h>

#include "app/main_window/bitmap_btn.h"
#include "app/main_window/skin_dialog.h"
#include "app/sim/sim_app_window.h"

namespace {

class SkinDialogTest : public ::testing::Test {
 protected:
  SimDesktop desktop{1920, 1080};
  SimAppWindow window{desktop, {100, 100}};
  CSkinDialog skin{window};
};

TEST_F(SkinDialogTest, TextSlotsOfTheFullView) {
  skin.OnSize(0, 227, 502);
  const Rect expected[] = {{9, 481, 152, 498},
                           {168, 483, 227, 498},
                           {9, 370, 111, 383},
                           {137, 370, 247, 383},
                           {9, 383, 222, 398}};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(skin.slotRects[i], expected[i]) << "slot " << i;

  // A minimised window keeps the rectangles it had.
  skin.OnSize(1, 0, 0);
  EXPECT_EQ(skin.slotRects[0], expected[0]);
}

TEST_F(SkinDialogTest, SetTextStoresAndRedrawsOnlyItsSlot) {
  skin.OnSize(0, 227, 502);
  EXPECT_FALSE(skin.SetText(5, "x", true));
  EXPECT_TRUE(window.invalidated.empty());

  EXPECT_TRUE(skin.SetText(3, "Won: 2", false));
  EXPECT_TRUE(window.invalidated.empty());
  EXPECT_TRUE(skin.SetText(2, "Games: 4", true));
  ASSERT_EQ(window.invalidated.size(), 1u);
  EXPECT_EQ(window.invalidated[0], skin.slotRects[2]);

  const SkinPaint paint = skin.OnPaint();
  EXPECT_EQ(paint.slots[2].text, "Games: 4");
  EXPECT_EQ(paint.slots[3].text, "Won: 2");
  EXPECT_EQ(paint.slots[4].text, "");
  EXPECT_EQ(paint.font, (SkinFont{"Arial", -13, 400, false}));
}

TEST_F(SkinDialogTest, SetTextRedrawsOnlyWhatIsNotShownYet) {
  skin.OnSize(0, 227, 502);
  skin.SetText(0, "Monitoring game...", true);
  window.invalidated.clear();
  skin.SetText(0, "Monitoring game...", true);  // every monitor pass
  EXPECT_TRUE(window.invalidated.empty());

  // Stored without a redraw: the next redraw of the same text still paints it.
  skin.SetText(1, "00:00:05", false);
  skin.SetText(1, "00:00:05", true);
  ASSERT_EQ(window.invalidated.size(), 1u);
  EXPECT_EQ(window.invalidated[0], skin.slotRects[1]);

  // A new size moves the slots: each is painted again where it now lies.
  skin.OnSize(0, 264, 502);
  skin.SetText(0, "Monitoring game...", true);
  ASSERT_EQ(window.invalidated.size(), 2u);
  EXPECT_EQ(window.invalidated[1], skin.slotRects[0]);
}

TEST_F(SkinDialogTest, PaintStartsAtTheViewsSkinRow) {
  skin.OnInitDialog();
  skin.skinRow = 182;
  EXPECT_EQ(skin.OnPaint().sourceRow, 0);  // the full view ignores the row
  skin.viewMode = 1;
  EXPECT_EQ(skin.OnPaint().sourceRow, 182);
  skin.viewMode = 2;
  skin.skinRow = 404;
  const SkinPaint paint = skin.OnPaint();
  EXPECT_EQ(paint.sourceRow, 404);
  EXPECT_EQ(paint.width, 227);
  EXPECT_EQ(paint.height, 502);
}

TEST_F(SkinDialogTest, AutoPlayStateSwitchesFacesAndHintButtons) {
  skin.OnInitDialog();
  EXPECT_EQ(skin.autoPlayButton.faces, kAutoPlayFaces);
  EXPECT_EQ(skin.collapseButton.faces, kCollapseFaces);

  skin.SetAutoPlayButtonState(true);
  EXPECT_EQ(skin.autoPlayButton.faces, kStopFaces);
  EXPECT_FALSE(window.IsControlEnabled(1004));
  EXPECT_FALSE(window.IsControlEnabled(1005));
  EXPECT_GE(window.updates, 1);
  EXPECT_EQ(window.invalidated.back(), window.ClientRect());

  // Off in the compact view: Play Hint comes back, Show Hint does not.
  skin.viewMode = 1;
  skin.SetAutoPlayButtonState(false);
  EXPECT_EQ(skin.autoPlayButton.faces, kAutoPlayFaces);
  EXPECT_TRUE(window.IsControlEnabled(1005));
  EXPECT_FALSE(window.IsControlEnabled(1004));
  skin.viewMode = 0;
  skin.SetAutoPlayButtonState(false);
  EXPECT_TRUE(window.IsControlEnabled(1004));

  skin.SetCollapseButtonState(true);
  EXPECT_EQ(skin.collapseButton.faces, kExpandFaces);
  skin.SetCollapseButtonState(false);
  EXPECT_EQ(skin.collapseButton.faces, kCollapseFaces);
}

TEST(BitmapButton, FaceOrderIsPressedHoverDisabledNormal) {
  CBitmapBtn button(1003);
  EXPECT_EQ(button.ChooseFace(false, false), 0);  // nothing loaded: nothing drawn
  button.LoadBitmaps(150, 151, 152, 164);
  struct Case {
    bool selected, hover, disabled;
    int face;
  };
  const Case cases[] = {
      {true, true, true, 152},   {true, false, false, 152}, {false, true, true, 151},
      {false, true, false, 151}, {false, false, true, 164}, {false, false, false, 150},
  };
  for (const Case& c : cases) {
    button.hover = c.hover ? 1 : 0;
    EXPECT_EQ(button.ChooseFace(c.selected, c.disabled), c.face)
        << c.selected << c.hover << c.disabled;
  }
}

TEST(BitmapButton, HoverTracking) {
  CBitmapBtn button(1005);
  button.LoadBitmaps(144, 145, 146, 162);
  ButtonMouseMove move;

  // Another program active: no hover, and nothing to do for a point on the button.
  move.threadHasActiveWindow = false;
  EXPECT_EQ(button.OnMouseMove(move), ButtonActions{});
  EXPECT_EQ(button.hover, 0);

  // A drag that enters the button does not light it.
  move.threadHasActiveWindow = true;
  move.leftButtonDown = true;
  EXPECT_EQ(button.OnMouseMove(move), ButtonActions{});
  EXPECT_EQ(button.hover, 0);

  // Entering with the button up lights it and takes the capture.
  move.leftButtonDown = false;
  EXPECT_EQ(button.OnMouseMove(move), (ButtonActions{true, false, true}));
  EXPECT_EQ(button.hover, 1);

  // Moves inside while holding the capture change nothing.
  move.holdsCapture = true;
  EXPECT_EQ(button.OnMouseMove(move), ButtonActions{});

  // Pressed and dragged off: the hover face goes, the capture stays for the click.
  move.leftButtonDown = true;
  move.under = WindowUnder::kOther;
  EXPECT_EQ(button.OnMouseMove(move), (ButtonActions{false, false, true}));
  EXPECT_EQ(button.hover, 0);
  EXPECT_EQ(button.ChooseFace(true, false), 146);

  // Released outside: the capture goes.
  move.leftButtonDown = false;
  EXPECT_EQ(button.OnMouseMove(move), (ButtonActions{false, true, false}));
}

TEST(BitmapButton, FocusLossCaptureLossAndNewFaces) {
  CBitmapBtn button(1004);
  button.LoadBitmaps(147, 148, 149, 163);
  button.OnMouseMove({});
  ASSERT_EQ(button.hover, 1);

  // Losing the capture keeps the hover face until the mouse moves outside.
  EXPECT_EQ(button.OnCaptureChanged(), (ButtonActions{false, true, true}));
  EXPECT_EQ(button.hover, 1);

  // Losing the focus drops it even with the mouse still over the button.
  EXPECT_EQ(button.OnKillFocus(), (ButtonActions{false, false, true}));
  EXPECT_EQ(button.ChooseFace(false, false), 147);
  EXPECT_EQ(button.OnCaptureChanged(), ButtonActions{});

  button.OnMouseMove({});
  EXPECT_EQ(button.LoadBitmaps(153, 154, 155, 159), (ButtonActions{false, true, false}));
  EXPECT_EQ(button.hover, 0);
  EXPECT_EQ(button.ChooseFace(false, false), 153);
}

}  // namespace
