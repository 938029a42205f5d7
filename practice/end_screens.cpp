/*
 * Paints the game-over and results screens into a page and records in a PageLayout where their
 * buttons lie. Each button adds a hotspot with its Action, and template cuts go to points taken
 * from the drawn boxes. Every position is an anchor moved by view.look.shift plus a fixed offset,
 * so a shifted look moves everything together. The game-over screen paints the table under itself
 * first.
 */
#include <string>

#include "practice/page_geometry.h"
#include "practice/paint.h"
#include "practice/screens.h"
#include "practice/template_sizes.h"
#include "practice/widgets.h"

namespace practice {
namespace {

constexpr Colour kRimRed = Rgb(70, 12, 10);

Rect ButtonAround(Point centre, int width, int height) {
  // Integer halves: a width of 60 centred at x = 100 gives a left edge of 70.
  return RectAt(centre.x - width / 2, centre.y - height / 2, width, height);
}

Rect DrawPlayAgain(Image& page, Rect region, PageLayout& layout) {
  // The clickable rectangle is the given region grown by 4 on each side.
  const Rect button = Grow(region, 4);
  const TextStyle style = PlayAgainCaption();
  const Rect box = DrawButton(page, button, kDarkRed, kRimRed, "Play Again", style);
  // The cut centres on a part of the caption's text that CharactersBox locates inside the drawn
  // box, not on the button.
  const Rect yAg = CharactersBox(box.left, box.top, "Play Again", 3, 4, style);
  layout.templateCuts[258] = CutAround(258, Centre(yAg));
  layout.hotspots.push_back({button, Action::kPlayAgain});
  return button;
}

void DrawFinalScore(const SiteView& view, Image& page, Point at) {
  TextStyle style;
  style.ink = Rgb(255, 255, 255);
  style.scaleX = style.scaleY = 1.4f;
  const auto& scores = view.game.scores();
  // The two sides are 0 and 1, so 1 - us is the opponents' side.
  const int us = SideOf(kUserSeat);
  DrawText(page, at.x, at.y, "US " + std::to_string(scores[us].points), style);
  DrawText(page, at.x, at.y + 24, "THEM " + std::to_string(scores[1 - us].points), style);
}

}  // namespace

void DrawWonBadge(Image& page, Point centre) {
  FillDisc(page, centre.x, centre.y - 3, 9, kWonBadge);
  page.FillRect(Rect{centre.x - 4, centre.y + 5, centre.x + 4, centre.y + 12}, kWonBadge);
  FillDisc(page, centre.x, centre.y - 3, 4, Rgb(230, 180, 40));
}

void DrawGameOverScreen(const SiteView& view, Image& page, PageLayout& layout) {
  PageLayout table;
  // The table's layout is thrown away, so its hotspots are not clickable under the panel.
  DrawTableScreen(view, page, table);
  Darken(page, 46);
  const Point a = Plus(kTableAnchor, view.look.shift);
  layout.templateCuts[283] = CutAround(283, a);
  page.FillRect(Rect{a.x + 70, a.y + 150, a.x + 490, a.y + 470}, Rgb(48, 52, 64));
  if (view.lastGameWon) DrawWonBadge(page, Plus(a, kWonBadgeCentre));
  DrawFinalScore(view, page, Point{a.x + 140, a.y + 180});
  const Point playAgain = Plus(a, kGameOverPlayAgainCentre);
  DrawPlayAgain(page, Rect{playAgain.x - 42, playAgain.y - 15, playAgain.x + 42, playAgain.y + 16},
                layout);
  const Rect ok = ButtonAround(Plus(a, kGameOverOkCentre), 60, 40);
  const Rect box = DrawButton(page, ok, kButtonRed, kRimRed, "Ok", GameOverOkCaption());
  // The cut centres on the box that DrawButton answers, not on the clickable rectangle.
  layout.templateCuts[285] = CutAround(285, Centre(box));
  layout.hotspots.push_back({ok, Action::kGameOverOk});
}

void DrawResultsScreen(const SiteView& view, Image& page, PageLayout& layout) {
  const Point a = Plus(kResultsAnchor, view.look.shift);
  page.Fill(Rgb(24, 30, 40));
  // A red ribbon runs down the panel's left edge.
  page.FillRect(Rect{a.x - 14, a.y - 4, a.x - 8, a.y + 60}, Rgb(176, 30, 30));
  const Rect panel{a.x - 9, a.y - 9, a.x + 345, a.y + 480};
  FillRoundedRect(page, panel, 9, Rgb(120, 214, 200));
  // Each inset rounded rect leaves the previous colour as a rim: 2 pixels, then 5 more.
  FillRoundedRect(page, Grow(panel, -2), 7, Rgb(25, 128, 117));
  FillRoundedRect(page, Grow(panel, -7), 4, Rgb(16, 92, 84));
  // The panel starts at a.x - 9 and covers the ribbon's right columns, so the ribbon is painted
  // again on top of it.
  page.FillRect(Rect{a.x - 14, a.y - 4, a.x - 8, a.y + 60}, Rgb(176, 30, 30));
  layout.templateCuts[288] = CutAround(288, a);
  if (view.lastGameWon) DrawWonBadge(page, Plus(a, kResultsBadgeCentre));
  DrawFinalScore(view, page, Point{a.x + 60, a.y + 40});

  const Rect ok33 = ButtonAround(Plus(a, kResultsOk33Centre), 60, 42);
  const Rect box = DrawButton(page, ok33, kDarkRed, kRimRed, "Ok", ResultsOkCaption());
  layout.templateCuts[290] = CutAround(290, Centre(box));
  // Both cuts centre on the same Ok box.
  layout.templateCuts[291] = CutAround(291, Centre(box));
  layout.hotspots.push_back({ok33, Action::kResultsOk});
  // The second button is Play Again when it is offered. Otherwise a second Ok gives the same
  // kResultsOk action.
  if (view.playAgainOffered) {
    const Point c = Plus(a, kResultsPlayAgainCentre);
    DrawPlayAgain(page, Rect{c.x - 41, c.y - 18, c.x + 41, c.y + 18}, layout);
  } else {
    const Rect ok35 = ButtonAround(Plus(a, kResultsOk35Centre), 60, 40);
    const Rect okBox = DrawButton(page, ok35, kButtonRed, kRimRed, "Ok", GameOverOkCaption());
    // This uses the same cut key as the game-over screen's Ok.
    layout.templateCuts[285] = CutAround(285, Centre(okBox));
    layout.hotspots.push_back({ok35, Action::kResultsOk});
  }
}

}  // namespace practice
