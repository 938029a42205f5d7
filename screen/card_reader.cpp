#include <algorithm>

#include "screen/game_screen.h"

namespace {

constexpr int kRankGlyphSet = 2002;
constexpr int kSuitGlyphSet = 2003;
// Inks in the order tried: red, dark red (a dimmed red card), black.
constexpr Colour kInks[] = {Rgb(172, 15, 16), Rgb(98, 9, 9), Rgb(0, 0, 0)};
constexpr Colour kGlyphBackground = Rgb(255, 255, 255);
constexpr int kInkTolerance = 25;
// An ink must show this many pixels before its glyphs are read.
constexpr int kLeastInkPixels = 3;

constexpr int kBrightCorner = 282;
constexpr int kDimmedCorner = 289;
constexpr int kSquareCorner = 253;
constexpr int kHandTolerance = 30;
constexpr int kHandMismatchPercent = 7;
constexpr int kTrickTolerance = 40;
constexpr int kTrickFirstPassPercent = 5;
constexpr int kTrickSecondPassPercent = 7;

// The face of a playable hand card, tested under its rank.
constexpr Colour kPlayableFace = Rgb(248, 234, 203);
constexpr int kPlayableTolerance = 35;
constexpr int kLeastPlayablePixels = 5;
// A trick card whose suit glyph is not read but shows this much black under it is a spade.
constexpr int kLeastSpadePixels = 250;

std::string WithoutDots(std::string text) {
  text.erase(std::remove(text.begin(), text.end(), '.'), text.end());
  return text;
}

Rect RankRect(Point c) {
  return {c.x + 2, c.y, c.x + 20, c.y + 20};
}

// Paints over a found corner so the next search of the same picture passes it by.
void MarkCorner(Image& picture, Point hit) {
  OutlineInBitmap(picture, {hit.x - 1, hit.y - 1, hit.x, hit.y});
}

}  // namespace

void GameScreen::ClearHand() {
  for (auto& card : state_.handCards) card.Clear();
}

void GameScreen::ClearTrick() {
  for (auto& card : state_.trickCards) card.Clear();
}

// Reads the glyphs of the first ink that is present and gives a recognised character; the rank
// is read from the snapshot, the suit from its framed capture.
std::string GameScreen::ReadGlyphText(Rect rect, int glyphSet, const Image* framedCapture) {
  recog.SetTarget(window, glyphSet);
  std::string result = ".";
  for (Colour ink : kInks) {
    int inkPixels = 0;
    if (framedCapture) {
      inkPixels = CountColourInBitmapRegion(*framedCapture, ink, rect, kInkTolerance);
    } else {
      inkPixels = toolkit.CountColour(window, ink, rect, kInkTolerance);
    }
    if (inkPixels < kLeastInkPixels) continue;
    const std::string glyphs =
        framedCapture ? recog.ReadGlyphsInBitmap(rect, *framedCapture, ink, kGlyphBackground,
                                                 kInkTolerance, 1, true)
                      : recog.ReadGlyphs(rect, ink, kGlyphBackground, kInkTolerance, 1, true);
    result = WithoutDots(glyphs);
    if (!result.empty()) return result;
  }
  return WithoutDots(result);
}

std::string GameScreen::ReadCardRank(Rect rect) {
  return ReadGlyphText(rect, kRankGlyphSet, nullptr);
}

std::string GameScreen::ReadCardSuit(Rect rect) {
  Image capture = toolkit.CaptureRegion(window, rect);
  if (capture.IsEmpty()) return "";
  // Ink cut by the capture's edge would read as a broken glyph; the frame hides it.
  const Rect whole = {0, 0, capture.Width() - 1, capture.Height() - 1};
  OutlineInBitmap(capture, whole);
  return ReadGlyphText(whole, kSuitGlyphSet, &capture);
}

void GameScreen::ReadHand() {
  ClearHand();
  const Point stripCorner = {anchorX + 79, anchorY + 343};
  Image strip =
      toolkit.CaptureRegion(window, {stripCorner.x, stripCorner.y, anchorX + 637, anchorY + 396});
  toolkit.tolerance = kHandTolerance;
  for (int slot = 0; slot < kHandSize; ++slot) {
    // Bright corners come before dimmed ones, each in raster order: the hand keeps that order.
    Point hit;
    if (!toolkit.FindResourceInBitmapFuzzy(strip, kBrightCorner, hit, kHandMismatchPercent) &&
        !toolkit.FindResourceInBitmapFuzzy(strip, kDimmedCorner, hit, kHandMismatchPercent)) {
      break;
    }
    MarkCorner(strip, hit);
    const Point c = {hit.x + stripCorner.x, hit.y + stripCorner.y};
    CCard& card = state_.handCards[slot];

    const Rect rankRect = RankRect(c);
    const std::string rank = ReadCardRank(rankRect);
    if (!rank.empty()) {
      card.rank = rank[0];
      card.playable = toolkit.CountColour(window, kPlayableFace, rankRect, kPlayableTolerance) >=
                      kLeastPlayablePixels;
    }
    const std::string suit = ReadCardSuit({c.x + 2, c.y + 20, c.x + 19, c.y + 40});
    if (!suit.empty()) card.suit = suit[0];
    regions[slot] = {c.x + 4, c.y + 20, c.x + 21, c.y + 40};
  }
  toolkit.tolerance = 0;
}

namespace {

// The fixed spot of each seat's trick card, relative to the anchor.
constexpr Rect kTrickSpots[4] = {
    {-12, 113, 18, 143},   // left
    {279, 14, 309, 44},    // partner
    {571, 111, 601, 141},  // right
    {284, 197, 314, 227},  // own
};

}  // namespace

// Searches one trick spot for a card corner; with readCard the card under it is read into its
// seat's slot.
bool GameScreen::ReadTrickSpot(int seat, int percentage, bool readCard) {
  const Rect& offsets = kTrickSpots[seat];
  const Rect spot = {anchorX + offsets.left, anchorY + offsets.top, anchorX + offsets.right,
                     anchorY + offsets.bottom};
  Image capture = toolkit.CaptureRegion(window, spot);
  toolkit.tolerance = kTrickTolerance;
  Point hit;
  const bool found = toolkit.FindResourceInBitmapFuzzy(capture, kSquareCorner, hit, percentage) ||
                     toolkit.FindResourceInBitmapFuzzy(capture, kBrightCorner, hit, percentage);
  if (found && readCard) ReadTrickCard(seat, capture, hit, spot);
  toolkit.tolerance = 0;
  return found;
}

void GameScreen::ReadTrickCard(int seat, Image& capture, Point hit, Rect spot) {
  MarkCorner(capture, hit);
  const Point c = {hit.x + spot.left, hit.y + spot.top};
  CCard& card = state_.trickCards[seat];
  const std::string rank = ReadCardRank(RankRect(c));
  if (!rank.empty()) card.rank = rank[0];
  const std::string suit = ReadCardSuit({c.x + 2, c.y + 20, c.x + 20, c.y + 38});
  if (!suit.empty()) {
    card.suit = suit[0];
  } else if (!rank.empty()) {
    // The large spade pip can defeat the small glyph; its black mass below gives it away.
    const Rect pip =
        InflatedRect(10, ShiftRectY(ShiftRectX({c.x + 2, c.y + 20, c.x + 18, c.y + 34}, 29), 25));
    if (toolkit.CountColour(window, Rgb(0, 0, 0), pip, kInkTolerance) >= kLeastSpadePixels) {
      card.suit = 'S';
    }
  }
  card.seen = 1;
}

void GameScreen::ReadTrick() {
  ClearTrick();
  int matched = 0;
  bool rightMatched = false;
  for (int seat = 0; seat < 4; ++seat) {
    if (ReadTrickSpot(seat, kTrickFirstPassPercent, false)) {
      ++matched;
      if (seat == kRightSeat) rightMatched = true;
    }
  }
  // A lone card is the right opponent's lead only when it is our turn to answer it.
  const bool readTrick = matched >= 2 || (rightMatched && ReadMyTurn() == 'X');
  if (readTrick) {
    for (int seat = 0; seat < 4; ++seat) ReadTrickSpot(seat, kTrickSecondPassPercent, true);
  }

  // Three suits read and one missing: the missing one is the spade the glyph reader misses.
  auto& trick = state_.trickCards;
  const int ranked = static_cast<int>(std::count_if(
      trick.begin(), trick.end(), [](const CCard& card) { return card.rank != '.'; }));
  const int suitless = static_cast<int>(std::count_if(
      trick.begin(), trick.end(), [](const CCard& card) { return card.suit == '.'; }));
  if (ranked == 4 && suitless == 1) {
    for (auto& card : trick) {
      if (card.suit == '.') card.suit = 'S';
    }
  }

  // The display shows the user's deck tags on the trick too.
  for (auto& card : trick) {
    if (!card.IsKnown()) continue;
    for (const auto& deckCard : state_.deckCards) {
      if (!deckCard.SameCard(card)) continue;
      card.tag1 = deckCard.tag1;
      card.tag3 = deckCard.tag3;
      card.tag2 = deckCard.tag2;
    }
  }
}
