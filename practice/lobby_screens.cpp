/*
 * Draws the lobby and loading screens and records, in the layout, the template cuts and clickable
 * places they produce. On the lobby, the home icon's centre, moved by view.look.shift, anchors the
 * slate bar, both buttons and every cut, so a shifted page moves everything together. The loading
 * screen is diagonal shading with a spinner, plus two cuts placed at its lightest and darkest
 * shading.
 */
#include "practice/page_geometry.h"
#include "practice/paint.h"
#include "practice/screens.h"
#include "practice/template_sizes.h"
#include "practice/widgets.h"

namespace practice {
namespace {

constexpr Colour kSlate = Rgb(41, 44, 55);
// Under the pointer the icon's ground lights up, as a browser's toolbar buttons do.
constexpr Colour kHoverGround = Rgb(104, 110, 128);

// Draws a 23 x 23 square of ground, since the reach of 11 spans the centre +- 11. Roof row 0 spans
// c.x - 1 to c.x + 1 at c.y - 9, widening by one pixel on each side per row to c.x +- 8 at c.y -
// 2. The door is cut back into the ground colour.
void DrawHomeIcon(Image& page, Point c, bool hovered) {
  const int r = kHomeIconReach;
  const Colour ground = hovered ? kHoverGround : kSlate;
  page.FillRect(Rect{c.x - r, c.y - r, c.x + r, c.y + r}, ground);
  const Colour white = Rgb(255, 255, 255);
  for (int row = 0; row < 8; ++row) {  // the roof
    page.FillRect(Rect{c.x - row - 1, c.y - 9 + row, c.x + row + 1, c.y - 9 + row}, white);
  }
  page.FillRect(Rect{c.x - 6, c.y - 1, c.x + 6, c.y + 8}, white);
  page.FillRect(Rect{c.x - 2, c.y + 3, c.x + 2, c.y + 8}, ground);  // the door
}

}  // namespace

void DrawLobbyScreen(const SiteView& view, Image& page, PageLayout& layout) {
  page.Fill(Rgb(216, 222, 230));
  const Point home = Plus(kHomeIconCentre, view.look.shift);
  // With the default anchor the bar starts at x = 823 - 23 = 800 and runs to the right edge.
  page.FillRect(Rect{home.x - 23, 0, kPageWidth - 1, kPageHeight - 1}, kSlate);
  DrawHomeIcon(page, home, view.homeIconHovered);
  // The home template is cut only when the icon is not hovered, so it always shows the plain slate
  // ground.
  if (!view.homeIconHovered) layout.templateCuts[988] = CutAround(988, home);

  // A 170 x 36 button centred on the anchor plus offset, so its left edge is the centre minus 85
  // and its top the centre minus 18.
  const Rect cont =
      RectAt(home.x + kContinueCentre.x - 85, home.y + kContinueCentre.y - 18, 170, 36);
  const Rect box =
      DrawButton(page, cont, Rgb(52, 100, 200), Rgb(30, 60, 130), "CONTINUE", ContinueCaption());
  layout.templateCuts[987] = CutAround(987, Centre(box));
  layout.templateCuts[986] = CutAround(986, Centre(box));
  layout.hotspots.push_back({cont, Action::kContinue});

  const bool alt = view.look.altCaptions;
  const TextStyle style = ContinueGameCaption(alt);
  const Rect upper =
      RectAt(home.x + kContinueGameCentre.x - 110, home.y + kContinueGameCentre.y - 18, 220, 36);
  const char* caption = view.backToGame ? "BACK TO GAME" : "CONTINUE GAME";
  const Rect upperBox =
      DrawButton(page, upper, Rgb(66, 123, 214), Rgb(30, 60, 130), caption, style);
  // The template number depends on both the caption and altCaptions. The cut is centred on the
  // characters that CharactersBox selects, not on the whole button.
  if (view.backToGame) {
    const Rect part = CharactersBox(upperBox.left, upperBox.top, caption, 1, 10, style);
    layout.templateCuts[alt ? 990 : 989] = CutAround(alt ? 990 : 989, Centre(part));
  } else {
    const Rect part = CharactersBox(upperBox.left, upperBox.top, caption, 4, 9, style);
    layout.templateCuts[alt ? 992 : 991] = CutAround(alt ? 992 : 991, Centre(part));
  }
  layout.hotspots.push_back({upper, Action::kContinueGame});
}

void DrawLoadingScreen(const SiteView& view, Image& page, PageLayout& layout) {
  // Soft orange-brown shading across the whole page, then a spinner in the middle.
  const Colour light = Rgb(189, 117, 72);
  const Colour dark = Rgb(181, 110, 58);
  // t = (x + y + shift.x) % 160 gives diagonal bands 160 pixels apart, and the blend weight rises
  // from 0 (light) at t = 0 to 80 (dark) at t = 80, then falls back.
  for (int y = 0; y < kPageHeight; ++y) {
    for (int x = 0; x < kPageWidth; ++x) {
      const int t = (x + y + view.look.shift.x) % 160;
      page.SetPixel(x, y, Blend(light, dark, t < 80 ? t : 160 - t, 80));
    }
  }
  const Point c{kPageWidth / 2, kPageHeight / 2};
  FillDisc(page, c.x, c.y, 30, Rgb(90, 46, 24));
  // The inner disc is the halfway blend of the two shading colours.
  FillDisc(page, c.x, c.y, 22, Blend(light, dark, 1, 2));
  FillDisc(page, c.x + 18, c.y - 18, 6, Rgb(250, 230, 200));
  // A patch where the shading is at its lightest, and one where it is at its darkest.
  const int s = view.look.shift.x;
  // At (100 - s, 60), x + y + s = 160, so t = 0 and the shading is pure light. At (180 - s, 60),
  // 240 % 160 = 80, so it is pure dark.
  layout.templateCuts[256] = CutAround(256, Point{100 - s, 60});
  layout.templateCuts[257] = CutAround(257, Point{180 - s, 60});
}

}  // namespace practice
