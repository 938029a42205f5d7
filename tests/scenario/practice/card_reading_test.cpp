/*
 * Checks that the practice site's sample pages put cards where the assistant's card reader looks,
 * by reading them with the reader's own steps. The fixture finds each card corner by a corner
 * template, reads the rank with glyph set 2002 and the suit with set 2003, and tries each ink
 * colour until one gives text. Both tests walk every mode-3 sample: they find the anchor, show the
 * page, and compare what is read against the sample's game.
 */
#include <string>
#include <vector>

#include "reader_table.h"
#include "screen/text_recog.h"
#include "screen/toolkit/colour_tests.h"

using namespace practice;
using namespace reader_table;

namespace {

// Reads the cards of a page as the assistant's card reader does, with the committed corner
// templates and the glyph reader: the page must put every card where the reader looks.
class CardReading : public ::testing::Test {
 protected:
  PageReader reader;
  TextRecog recog{reader.toolkit};

  // Tries the inks in order and answers the first non-empty reading. An ink with fewer than 3
  // matching pixels (tolerance 25) is skipped. With a framed bitmap, both the count and the read
  // use that picture over its whole area; otherwise they use the window rectangle. Dots are
  // dropped from the text, and an empty string means no ink gave any text.
  std::string ReadGlyphs(Rect rect, int set, const Image* framed) {
    static const Colour kInks[] = {Rgb(172, 15, 16), Rgb(98, 9, 9), Rgb(0, 0, 0)};
    recog.SetTarget(reader.window, set);
    for (Colour ink : kInks) {
      const int count =
          framed ? CountColourInBitmap(*framed, ink, 25) : reader.Count(ink, rect, 25);
      if (count < 3) continue;
      const Rect whole{0, 0, framed ? framed->Width() - 1 : 0, framed ? framed->Height() - 1 : 0};
      std::string text =
          framed ? recog.ReadGlyphsInBitmap(whole, *framed, ink, Rgb(255, 255, 255), 25, 1, true)
                 : recog.ReadGlyphs(rect, ink, Rgb(255, 255, 255), 25, 1, true);
      std::erase(text, '.');
      if (!text.empty()) return text;
    }
    return "";
  }

  std::string ReadCard(Point c, Rect suitRect) {
    // The rank sits just right of the corner hit, in an 18 by 20 box; the suit is read from a
    // captured picture that is outlined first.
    const std::string rank = ReadGlyphs(Rect{c.x + 2, c.y, c.x + 20, c.y + 20}, 2002, nullptr);
    Image suit = reader.toolkit.CaptureRegion(reader.window, suitRect);
    OutlineInBitmap(suit, Rect{0, 0, suit.Width() - 1, suit.Height() - 1});
    const std::string suitText = ReadGlyphs(suitRect, 2003, &suit);
    // An unread part becomes '.', so a card always reads as two characters, for example "T." when
    // only the rank was read.
    return std::string(1, rank.empty() ? '.' : rank[0]) + (suitText.empty() ? '.' : suitText[0]);
  }

  // The hand in the reader's order: bright corners in raster order, then dimmed ones.
  std::vector<std::string> ReadHand(Point a) {
    // The strip covers the hand area relative to the anchor; hits inside it are in strip
    // coordinates and are shifted back by origin.
    const Point origin{a.x + 79, a.y + 343};
    Image strip =
        reader.toolkit.CaptureRegion(reader.window, Rect{origin.x, origin.y, a.x + 637, a.y + 396});
    std::vector<std::string> cards;
    // Corners are searched with tolerance 30, and the tolerance is set back to 0 before returning.
    reader.toolkit.tolerance = 30;
    for (int i = 0; i < 13; ++i) {
      Point hit;
      // Template 282 is tried before 289. When neither is found the hand is complete, which ends
      // the loop before 13 for a shorter hand.
      if (!reader.toolkit.FindResourceInBitmapFuzzy(strip, 282, hit, 7) &&
          !reader.toolkit.FindResourceInBitmapFuzzy(strip, 289, hit, 7)) {
        break;
      }
      // Marks the found corner in the strip so that the next search moves on to another card.
      OutlineInBitmap(strip, Rect{hit.x - 1, hit.y - 1, hit.x, hit.y});
      const Point c{hit.x + origin.x, hit.y + origin.y};
      cards.push_back(ReadCard(c, Rect{c.x + 2, c.y + 20, c.x + 19, c.y + 40}));
    }
    reader.toolkit.tolerance = 0;
    return cards;
  }

  std::string ReadTrickSpot(Point a, int seat) {
    static const Rect kSpots[4] = {
        {-12, 113, 18, 143}, {279, 14, 309, 44}, {571, 111, 601, 141}, {284, 197, 314, 227}};
    // kSpots holds each seat's search box relative to the anchor. A card there is found by
    // template 253 or 282 at tolerance 40, and an empty string means no card was found.
    const Rect spot =
        Offset(a, kSpots[seat].left, kSpots[seat].top, kSpots[seat].right, kSpots[seat].bottom);
    Point hit;
    reader.toolkit.tolerance = 40;
    const bool found = reader.toolkit.FindResourceInWindowFuzzy(reader.window, 253, hit, spot, 7) ||
                       reader.toolkit.FindResourceInWindowFuzzy(reader.window, 282, hit, spot, 7);
    reader.toolkit.tolerance = 0;
    if (!found) return "";
    return ReadCard(hit, Rect{hit.x + 2, hit.y + 20, hit.x + 20, hit.y + 38});
  }
};

std::string Name(Card c) {
  return std::string(1, RankChar(c.rank)) + SuitChar(c.suit);
}

TEST_F(CardReading, TheHandReadsAsDealtBrightCardsFirst) {
  int checked = 0;
  for (const SampleScreen& sample : SampleScreens()) {
    if (ExpectedMode(sample) != 3) continue;
    SCOPED_TRACE(sample.name);
    const Point a = FoundAnchor(reader, sample);
    reader.Show(sample.View());
    const SpadesGame& game = sample.game;
    std::vector<std::string> expected;
    // No hand is expected in the waiting and offer phases. Otherwise the cards the user may play
    // come first in hand order, then the rest. When it is not the user's turn every card counts as
    // playable, so the expected order is the hand order.
    if (game.phase() != Phase::kWaiting && game.phase() != Phase::kOffer) {
      const std::vector<int> legal = game.UserLegalPlays();
      const Hand& hand = game.hand(kUserSeat);
      auto playable = [&](int i) {
        return !game.UserToPlay() || std::find(legal.begin(), legal.end(), i) != legal.end();
      };
      for (int i = 0; i < static_cast<int>(hand.size()); ++i) {
        if (playable(i)) expected.push_back(Name(hand[i]));
      }
      for (int i = 0; i < static_cast<int>(hand.size()); ++i) {
        if (!playable(i)) expected.push_back(Name(hand[i]));
      }
    }
    EXPECT_EQ(ReadHand(a), expected);
    checked += static_cast<int>(expected.size());
  }
  // More than 60 cards must have been compared across all samples.
  EXPECT_GT(checked, 60);
}

TEST_F(CardReading, TrickCardsReadOnTheirSpots) {
  int checked = 0;
  for (const SampleScreen& sample : SampleScreens()) {
    if (ExpectedMode(sample) != 3) continue;
    SCOPED_TRACE(sample.name);
    const Point a = FoundAnchor(reader, sample);
    reader.Show(sample.View());
    for (int seat = 0; seat < kSeats; ++seat) {
      const auto& card = sample.game.trickBySeat()[seat];
      EXPECT_EQ(ReadTrickSpot(a, seat), card ? Name(*card) : "") << "seat " << seat;
      // Only seats that hold a trick card add to the count.
      checked += card.has_value();
    }
  }
  EXPECT_GT(checked, 2);
}

}  // namespace
