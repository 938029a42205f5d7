/*
 * Draws the controls the table page shows over the cards for the game's phase and the view's
 * notices. For each button drawn it records a clickable hotspot and, keyed by template id, the
 * page rectangle that holds the template's picture. DrawTableControls picks the helpers by phase
 * and SiteView flags, and each helper paints into the page and appends to the same PageLayout.
 * Positions are offsets from the table origin a, except the start button's.
 */
#include <string>

#include "practice/page_geometry.h"
#include "practice/paint.h"
#include "practice/screens.h"
#include "practice/template_sizes.h"
#include "practice/widgets.h"

namespace practice {
namespace {

constexpr Colour kDialog = Rgb(62, 58, 70);
constexpr Colour kRimRed = Rgb(70, 12, 10);

Rect ButtonAround(Point centre, int width, int height) {
  // Centres a width by height rectangle on centre.
  return RectAt(centre.x - width / 2, centre.y - height / 2, width, height);
}

void DrawStartButton(const SiteView& view, Image& page, PageLayout& layout) {
  // The start button ignores a: it sits at its own page position moved by the look's shift.
  const Point topLeft = Plus(kStartButtonTopLeft, view.look.shift);
  const Rect button = RectAt(topLeft.x, topLeft.y, kStartButtonWidth, kStartButtonHeight);
  page.FillRect(button, Rgb(0, 0, 0));
  FrameRect(page, button, 1, Rgb(60, 110, 110));
  const TextStyle style = StartCaption();
  const Rect box = DrawTextCentred(page, Centre(button), "Start", style);
  // The cut is centred on the caption characters CharactersBox measures, not on the whole drawn
  // word.
  layout.templateCuts[223] =
      CutAround(223, Centre(CharactersBox(box.left, box.top, "Start", 1, 3, style)));
  layout.hotspots.push_back({button, Action::kStart});
}

// The blue button that seats computer players: a rim, a 14-row face, a person icon at its left.
void DrawRobotsButton(Point a, Image& page, PageLayout& layout) {
  const Point topLeft = Plus(a, kRobotsButtonOffset);
  const Rect button = RectAt(topLeft.x, topLeft.y, 160, 22);
  page.FillRect(button, Rgb(18, 30, 92));
  // The face sits 4 pixels inside the 160 by 22 rim, which leaves 14 rows; the icon is a disc
  // above a small bar.
  const Rect face = Grow(button, -4);
  FillVerticalGradient(page, face, Rgb(56, 110, 232), Rgb(17, 67, 198));
  const Colour white = Rgb(255, 255, 255);
  FillDisc(page, face.left + 6, face.top + 4, 2, white);
  page.FillRect(Rect{face.left + 2, face.top + 8, face.left + 11, face.top + 11}, white);
  const TextStyle style = RobotsCaption();
  const int captionX = face.left + 22;
  const int captionY = face.top + 2;
  DrawText(page, captionX, captionY, "Play Against AI", style);
  // The first stretch of plain face, right of the icon.
  layout.templateCuts[243] = RectAt(face.left + 12, face.top, 7, 14);
  const Rect playA = CharactersBox(captionX, captionY, "Play Against AI", 0, 6, style);
  // The cut is centred on a point 21 pixels into the measured characters, at their vertical
  // middle.
  layout.templateCuts[270] = CutAround(270, Point{playA.left + 21, Centre(playA).y});
  layout.hotspots.push_back({button, Action::kFillSeats});
}

void DrawSeatsOk(Point a, Image& page, PageLayout& layout) {
  const Point topLeft = Plus(a, kSeatsOkOffset);
  const Rect button = RectAt(topLeft.x, topLeft.y, 60, 28);
  const Rect box =
      DrawButton(page, button, Rgb(240, 150, 40), Rgb(160, 90, 20), "OK", OrangeOkCaption());
  layout.templateCuts[271] = CutAround(271, Centre(box));
  layout.hotspots.push_back({button, Action::kSeatsOk});
}

void DrawNoticeTab(Point a, Image& page, PageLayout& layout) {
  const Point barCentre = Plus(a, kNoticeBarCentre);
  // The tab reaches 49 pixels left and 29 right of the bar centre, 12 above and 12 below, and is
  // the hotspot; the bar is painted inside the template's own cut rectangle.
  const Rect tab{barCentre.x - 49, barCentre.y - 12, barCentre.x + 29, barCentre.y + 12};
  page.FillRect(tab, Rgb(64, 64, 72));
  TextStyle style;
  style.ink = Rgb(255, 255, 255);
  DrawText(page, tab.left + 3, tab.top + 3, "NEWS", style);
  const Rect bar = CutAround(266, barCentre);
  FillVerticalGradient(page, bar, Rgb(232, 72, 37), Rgb(212, 63, 30));
  layout.templateCuts[266] = bar;
  layout.hotspots.push_back({tab, Action::kNotice});
}

void DrawOffer(const SiteView& view, Point a, Image& page, PageLayout& layout) {
  page.FillRect(Rect{a.x + 200, a.y + 78, a.x + 446, a.y + 192}, kDialog);
  const bool alt = view.look.altCaptions;
  // Grown 3 pixels on each side; the grown rectangle is both drawn and clickable.
  const Rect confirm = Grow(ButtonAround(Plus(a, kConfirmCentre), 107, 31), 3);
  const TextStyle confirmStyle = ConfirmCaption(alt);
  const Rect box = DrawButton(page, confirm, kDarkRed, kRimRed, "Confirm", confirmStyle);
  const Rect nm = CharactersBox(box.left, box.top, "Confirm", 2, 5, confirmStyle);
  // The alternate caption rendering has a template id of its own.
  layout.templateCuts[alt ? 287 : 286] = CutAround(alt ? 287 : 286, Centre(nm));
  layout.hotspots.push_back({confirm, Action::kConfirm});
  // Confirm is always offered; Nil only while BlindNilAllowed holds.
  if (view.game.BlindNilAllowed()) {
    const Rect nil = Grow(ButtonAround(Plus(a, kOfferNilCentre), 38, 27), 3);
    const Rect nilBox = DrawButton(page, nil, kDarkRed, kRimRed, "Nil", OfferNilCaption(alt));
    layout.templateCuts[alt ? 299 : 298] = CutAround(298, Centre(nilBox));
    layout.hotspots.push_back({nil, Action::kBlindNil});
  }
}

void DrawBidPanel(const SiteView& view, Point a, Image& page, PageLayout& layout) {
  const Point first = Plus(a, kFirstBidButtonCentre);
  // The backing has a fixed width, however many bid buttons follow.
  page.FillRect(Rect{first.x - 56, first.y - 20, first.x + 31 * 12 + 22, first.y + 20},
                Rgb(40, 30, 30));
  const int lowest = view.game.UserLowestBid();
  // Step -1 is the nil slot left of the lowest bid, and bid b sits at step b - lowest; e.g. with
  // lowest 3 the buttons Nil, 3, ..., 13 take steps -1 to 10.
  auto buttonAt = [&](int step) {
    return ButtonAround(Point{first.x + kBidButtonStep * step, first.y}, 28, 26);
  };
  if (view.game.UserNilOffered()) {
    const Rect nil = buttonAt(-1);
    const Rect box = DrawButton(page, nil, kButtonRed, kRimRed, "Nil", OfferNilCaption(false));
    layout.templateCuts[292] = CutAround(292, Centre(box));
    layout.hotspots.push_back({nil, Action::kBid, 0});
  }
  for (int bid = lowest; bid <= 13; ++bid) {
    const Rect button = buttonAt(bid - lowest);
    const Rect box =
        DrawButton(page, button, kButtonRed, kRimRed, std::to_string(bid), BidCaption());
    // Only the first number button gets a cut, with id 261 + bid, and only when it is at most 4.
    if (bid == lowest && bid <= 4)
      layout.templateCuts[261 + bid] = CutAround(261 + bid, Centre(box));
    layout.hotspots.push_back({button, Action::kBid, bid});
  }
}

void DrawPass(const SiteView& view, Point a, Image& page, PageLayout& layout) {
  const bool alt = view.look.altCaptions;
  const Rect button = Grow(ButtonAround(Plus(a, kPassCentre), 72, 47), 3);
  const Rect box = DrawButton(page, button, kButtonRed, kRimRed, "PASS", PassCaption(alt));
  layout.templateCuts[alt ? 279 : 220] = CutAround(alt ? 279 : 220, Centre(box));
  layout.hotspots.push_back({button, Action::kPass});
}

void DrawHandScore(const SiteView& view, Point a, Image& page, PageLayout& layout) {
  const Rect dialog{a.x + 150, a.y + 130, a.x + 440, a.y + 296};
  page.FillRect(dialog, kDialog);
  TextStyle style;
  style.ink = Rgb(255, 255, 255);
  style.scaleX = style.scaleY = 1.4f;
  const auto& points = view.game.lastHandPoints();
  const auto& scores = view.game.scores();
  const int us = SideOf(kUserSeat);
  DrawText(page, dialog.left + 16, dialog.top + 16,
           "US " + std::to_string(points[us]) + " / " + std::to_string(scores[us].points), style);
  DrawText(page, dialog.left + 16, dialog.top + 44,
           "THEM " + std::to_string(points[1 - us]) + " / " + std::to_string(scores[1 - us].points),
           style);
  const bool alt = view.look.altCaptions;
  const Rect ok = Grow(ButtonAround(Plus(a, kHandOkCentre), 50, 44), 3);
  const Rect box = DrawButton(page, ok, kDarkRed, kRimRed, "Ok", HandOkCaption(alt));
  layout.templateCuts[alt ? 297 : 296] = CutAround(296, Centre(box));
  layout.hotspots.push_back({ok, Action::kHandScoreOk});
}

void DrawMarker(const SiteView& view, Point a, Image& page, PageLayout& layout) {
  const Point centre = Plus(a, kMarkerCentre);
  // The marker box is always filled, but a number appears only once the user has bid; a nil adds a
  // template cut.
  page.FillRect(Rect{centre.x - 19, centre.y - 14, centre.x + 19, centre.y + 13}, kNavy);
  const Bid bid = view.game.bids()[kUserSeat];
  if (!bid.Made()) return;
  const Rect box = DrawTextCentred(page, centre, std::to_string(bid.tricks), MarkerCaption());
  if (bid.tricks == 0) layout.templateCuts[295] = CutAround(295, Centre(box));
}

}  // namespace

void DrawTableControls(const SiteView& view, Point a, Image& page, PageLayout& layout) {
  const SpadesGame& game = view.game;
  const Phase phase = game.phase();
  if (phase == Phase::kWaiting) {
    DrawStartButton(view, page, layout);
    // The start button stays for the whole waiting phase, the robots button only until the seats
    // are filled.
    if (!game.seatsFilled()) DrawRobotsButton(a, page, layout);
  }
  if (view.seatsNotice) DrawSeatsOk(a, page, layout);
  if (view.noticeTab) DrawNoticeTab(a, page, layout);
  // The marker shows from bidding through game over, but not on the waiting table or during the
  // offer.
  if (phase != Phase::kWaiting && phase != Phase::kOffer) DrawMarker(view, a, page, layout);
  if (phase == Phase::kOffer) DrawOffer(view, a, page, layout);
  // UserToBid gates the panel, not the phase, so it disappears while computer seats bid.
  if (game.UserToBid()) DrawBidPanel(view, a, page, layout);
  // PASS shows in the exchange only until Pass sends the two cards.
  if (phase == Phase::kExchange && !game.awaitingPassBack()) DrawPass(view, a, page, layout);
  if (phase == Phase::kHandOver) DrawHandScore(view, a, page, layout);
}

}  // namespace practice
