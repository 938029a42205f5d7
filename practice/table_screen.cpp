/*
 * Paints the spades practice table into a page Image and records its click areas in a PageLayout.
 * DrawTableScreen places every part relative to kTableAnchor moved by the look's shift. It draws
 * in layers: background, frame and felt, the centre ornament, scoreboard, trick and hand, then the
 * rail and turn band below the hand, and last the controls.
 */
#include <algorithm>
#include <string>

#include "practice/faces/card_faces.h"
#include "practice/page_geometry.h"
#include "practice/paint.h"
#include "practice/screens.h"
#include "practice/template_sizes.h"
#include "practice/widgets.h"

namespace practice {
namespace {

constexpr Colour kPageBackground = Rgb(34, 40, 52);
constexpr Colour kWood = Rgb(110, 76, 48);
constexpr Colour kFelt = Rgb(30, 100, 62);
constexpr Colour kRail = Rgb(90, 60, 38);
constexpr Colour kBandDark = Rgb(60, 40, 26);
constexpr Colour kOrnamentGround = Rgb(198, 193, 172);

// Draws a face-down card from the given corner point down to visibleBottom: a light border, a blue
// field 3 px inside it, and stripes every 6 px that stay within the field.
void DrawCardBack(Image& page, int cornerX, int cornerY, int visibleBottom) {
  const int left = cornerX - kCardCornerInset;
  const int top = cornerY - kCardCornerInset;
  const Rect card{left, top, left + kCardWidth - 1, visibleBottom};
  page.FillRect(card, Rgb(235, 235, 240));
  page.FillRect(Grow(card, -3), Rgb(40, 60, 140));
  for (int y = card.top + 6; y < visibleBottom - 3; y += 6) {
    page.FillRect(Rect{card.left + 6, y, card.right - 6, y}, Rgb(70, 96, 180));
  }
}

void DrawHand(const SiteView& view, Point a, Image& page, PageLayout& layout) {
  const SpadesGame& game = view.game;
  const Hand& hand = game.hand(kUserSeat);
  const int n = static_cast<int>(hand.size());
  // Nothing is drawn while waiting, after the game or with an empty hand, so no hand hotspots are
  // added then.
  if (game.phase() == Phase::kWaiting || game.phase() == Phase::kGameOver || n == 0) return;
  const bool faceDown = game.phase() == Phase::kOffer;
  const std::vector<int> legal = game.UserLegalPlays();
  // Centres the spread on a full 13-card row: with 10 cards the first corner moves right by 3 *
  // kHandCardStep / 2.
  const int firstX = a.x + kHandCornerStart.x + (13 - n) * kHandCardStep / 2;
  const int cornerY = a.y + kHandCornerStart.y;
  const int visibleBottom = a.y + kRailTop - 1;
  for (int i = 0; i < n; ++i) {
    const int cornerX = firstX + i * kHandCardStep;
    if (faceDown) {
      DrawCardBack(page, cornerX, cornerY, visibleBottom);
      continue;
    }
    // A card is dimmed only on the user's turn, and only when its index is not a legal play.
    const bool dimmed =
        game.UserToPlay() && std::find(legal.begin(), legal.end(), i) == legal.end();
    DrawHandCard(page, cornerX, cornerY, RankChar(hand[i].rank), SuitChar(hand[i].suit), dimmed);
    const int left = cornerX - kCardCornerInset;
    // The next card overlaps each card but the last, so its hotspot covers only the kHandCardStep
    // it shows, while the last covers the full card width; the hotspots never overlap.
    const int right = i + 1 < n ? left + kHandCardStep - 1 : left + kCardWidth - 1;
    layout.hotspots.push_back(
        {Rect{left, cornerY - kCardCornerInset, right, visibleBottom}, Action::kHandCard, i});
  }
}

void DrawTrick(const SiteView& view, Point a, Image& page) {
  for (int seat = 0; seat < kSeats; ++seat) {
    const auto& card = view.game.trickBySeat()[seat];
    if (!card) continue;
    DrawTrickCard(page, a.x + kTrickCorner[seat].x, a.y + kTrickCorner[seat].y,
                  RankChar(card->rank), SuitChar(card->suit));
  }
}

void DrawScoreboard(const SiteView& view, Point a, Image& page) {
  const auto& scores = view.game.scores();
  const Rect board{a.x + 420, a.y - 112, a.x + 640, a.y - 88};
  page.FillRect(board, Rgb(20, 24, 32));
  TextStyle style;
  style.ink = Rgb(255, 255, 255);
  // Scores are kept per side, indexed 0 and 1, so the opponents' side is 1 minus the user's.
  const std::string text = "US " + std::to_string(scores[SideOf(kUserSeat)].points) + "  THEM " +
                           std::to_string(scores[1 - SideOf(kUserSeat)].points);
  DrawText(page, board.left + 8, board.top + 8, text, style);
}

}  // namespace

Point Plus(Point a, Point b) {
  return Point{a.x + b.x, a.y + b.y};
}

// Draws the ornament centred on c: a dark 2 px outline, a square ground of side 2h + 1, four dark
// dots at each corner, then a knob of three nested discs with a one-pixel highlight up and left of
// centre.
void DrawOrnament(Image& page, Point c, bool lightKnob) {
  const int h = kOrnamentSize / 2;
  // A dark outline keeps the ornament from matching a pixel or two off its place.
  page.FillRect(Rect{c.x - h - 2, c.y - h - 2, c.x + h + 2, c.y + h + 2}, Rgb(36, 26, 18));
  page.FillRect(Rect{c.x - h, c.y - h, c.x + h, c.y + h}, kOrnamentGround);
  // Dotted dark corners.
  const Colour dot = Rgb(58, 50, 40);
  for (int sx : {-1, 1}) {
    for (int sy : {-1, 1}) {
      const int x = c.x + sx * h;
      const int y = c.y + sy * h;
      for (Point p : {Point{0, 0}, Point{2, 0}, Point{0, 2}, Point{1, 1}}) {
        page.SetPixel(x - sx * p.x, y - sy * p.y, dot);
      }
    }
  }
  FillDisc(page, c.x, c.y, 7, Rgb(70, 28, 16));
  // The light knob is shaded lighter all over, not only at its centre.
  FillDisc(page, c.x, c.y, 5, lightKnob ? Rgb(234, 78, 40) : Rgb(172, 42, 16));
  FillDisc(page, c.x, c.y, 2, lightKnob ? Rgb(220, 66, 32) : Rgb(185, 48, 19));
  page.SetPixel(c.x - 2, c.y - 3, lightKnob ? Rgb(250, 150, 120) : Rgb(226, 120, 96));
}

void DrawTableScreen(const SiteView& view, Image& page, PageLayout& layout) {
  const Point a = Plus(kTableAnchor, view.look.shift);
  page.Fill(kPageBackground);
  const Rect frame{a.x - 9, a.y - 9, a.x + 660, a.y + 402};
  FillRoundedRect(page, frame, 6, kWood);
  FillRoundedRect(page, Grow(frame, -8), 4, kFelt);
  DrawOrnament(page, a, view.look.lightKnob);
  // Both template ids share the 19 by 19 size in kTemplateSizes, so cutting by 157 gives the same
  // rectangle for either knob.
  layout.templateCuts[view.look.lightKnob ? 281 : 157] = CutAround(157, a);
  DrawScoreboard(view, a, page);

  DrawTrick(view, a, page);
  DrawHand(view, a, page, layout);
  // The rail starts at kRailTop, right below the hand's visible bottom, so painting it after the
  // hand covers none of the drawn cards.
  page.FillRect(Rect{a.x + 60, a.y + kRailTop, a.x + 660, a.y + kRailBottom}, kRail);
  const bool userToPlay = view.game.UserToPlay();
  page.FillRect(Rect{a.x + 80, a.y + kBandTop, a.x + 650, a.y + kBandBottom},
                userToPlay ? kBandLit : kBandDark);
  if (userToPlay) FrameRect(page, Rect{a.x + 278, a.y + 200, a.x + 372, a.y + 312}, 5, kTurnRing);

  DrawTableControls(view, a, page, layout);
}

}  // namespace practice
