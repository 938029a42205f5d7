#include <gtest/gtest.h>

#include "tests/scenario/engine/deal_table.h"

namespace {

// Seats 0 (left), 1 (partner), 2 (right), 3 (the user).
constexpr std::array<const char*, 4> kDeal = {
    "QS 9S 2S KH JH 8H 3H AD QD 5D AC 9C 4C",
    "JS 8S 6S 5S TH 7H 2H JD 7D 4D KC QC 2C",
    "TS 4S 6H 5H TD 9D 6D 3D JC TC 8C 7C 5C",
    "AS KS 7S 3S AH QH 9H 4H KD 8D 2D 6C 3C",
};

std::string Text(const std::array<CCard, 4>& cards) {
  std::string text;
  for (const CCard& card : cards) text += (text.empty() ? "" : " ") + CardText(card);
  return text;
}

std::string Column(const GameState& state, int trick) {
  std::array<CCard, 4> cards;
  for (int seat = 0; seat < 4; ++seat) cards[seat] = state.playedCards[seat][trick];
  return Text(cards);
}

// What the other seats have shown to be out of: a discard on another suit's lead, or a suit
// whose every card has been played or sits in the user's hand.
std::array<std::array<char, 4>, 3> KnownVoids(const DealTable& deal) {
  std::vector<DealTable::Trick> tricks = deal.tricks;
  tricks.push_back(deal.current);
  std::array<std::array<char, 4>, 3> voids;
  for (auto& row : voids) row.fill('.');
  for (int column = 0; column < 4; ++column) {
    const char suit = kVoidSuitOrder[column];
    int accounted = 0;
    for (const CCard& card : deal.hands[3]) accounted += card.suit == suit ? 1 : 0;
    for (const auto& trick : tricks) {
      const char led = trick.cards[trick.leader].suit;
      for (int seat = 0; seat < 4; ++seat) {
        accounted += trick.cards[seat].suit == suit ? 1 : 0;
        if (seat < 3 && led == suit && trick.cards[seat].suit != suit) voids[seat][column] = suit;
      }
    }
    if (accounted == 13) {
      for (auto& row : voids) row[column] = suit;
    }
  }
  return voids;
}

// Plays the deal out from the first lead; reads after every card, or (as auto-play does between
// its full readings) only on the user's turn and once the trick is complete. Answers the cards
// the user played.
std::vector<std::string> PlayOut(DealTable& deal, bool readEveryCard) {
  std::vector<std::string> ownCards;
  std::array<int, 4> won{};
  int leader = 0;
  for (int t = 0; t < 13; ++t) {
    for (int k = 0; k < 4; ++k) {
      const int seat = (leader + k) % 4;
      if (seat == kOwnSeat) {
        const int readingsBefore = deal.readings;
        const int slot = deal.ReadUntilAnswered({15});
        EXPECT_TRUE(slot >= 0 && slot < kHandSize) << "trick " << t;
        if (slot < 0 || slot >= kHandSize) return ownCards;
        if (t == 12) {
          EXPECT_EQ(deal.readings - readingsBefore, 1) << "the last card is not paced";
        }
        const CCard card = deal.state.handCards[slot];
        EXPECT_TRUE(deal.IsLegal(kOwnSeat, card)) << CardText(card) << " in trick " << t;
        ownCards.push_back(CardText(card));
        deal.Play(kOwnSeat, card);
      } else {
        deal.Play(seat, deal.ComputerCard(seat));
      }
      if (readEveryCard && k < 3) deal.Read();
    }

    deal.Read();  // the complete trick lies on the table for a moment
    const auto& trick = deal.current;
    ++won[deal.WinningSeat()];
    EXPECT_EQ(Text(deal.state.lastTrick), Text(trick.cards)) << "trick " << t;
    for (int seat = 0; seat < 4; ++seat) {
      EXPECT_EQ(deal.state.lastTrick[seat].highlight, seat == trick.leader ? 1 : 0) << t;
    }
    EXPECT_EQ(deal.state.tricksWon, won) << "trick " << t;
    EXPECT_EQ(deal.state.voidSuits, KnownVoids(deal)) << "trick " << t;

    leader = deal.WinningSeat();
    deal.Collect();
  }
  deal.Read();  // the table after the last trick
  return ownCards;
}

class DealScenario : public ::testing::TestWithParam<bool> {};

TEST_P(DealScenario, BidExchangeAndThirteenTricks) {
  DealTable deal(kDeal);
  deal.settings.PlaySpeed = 2;
  deal.flags.autoPlayOn = true;

  // The offer dialog, then the bid panel from 2 up with a Nil button.
  EXPECT_EQ(deal.Read({33}), RegionList{33});
  deal.state.firstBidNumber = 2;
  deal.state.nilButtonSeen = true;
  EXPECT_EQ(deal.Read({41}), RegionList{41});
  EXPECT_EQ(deal.state.targetBid, 3);  // ace of hearts 1, ace and king of spades 2
  EXPECT_EQ(deal.state.bidButtonOffset, 1);

  // The exchange: the top spades go to the partner one at a time, then PASS; two come back.
  for (const char* expected : {"AS", "KS"}) {
    const int slot = deal.ReadUntilAnswered({16});
    ASSERT_EQ(deal.HandSlotText(slot), expected);
    const CCard card = deal.state.handCards[slot];
    auto& hand = deal.hands[kOwnSeat];
    hand.erase(hand.begin() + slot);
    deal.hands[kPartnerSeat].push_back(card);
  }
  EXPECT_EQ(deal.Read({16}), RegionList{16});
  for (const char* text : {"2H", "2C"}) {
    auto& partner = deal.hands[kPartnerSeat];
    partner.erase(std::find_if(partner.begin(), partner.end(),
                               [&](const CCard& card) { return CardText(card) == text; }));
    deal.hands[kOwnSeat].push_back(ParseCard(text));
  }

  const auto ownCards = PlayOut(deal, GetParam());
  const std::vector<std::string> expectedOwn = {"2H", "KD", "2C", "2D", "AH", "6C", "4H",
                                                "3C", "8D", "3S", "9H", "7S", "QH"};
  EXPECT_EQ(ownCards, expectedOwn);

  // Every seat led at least once; trick 7 was trumped and showed two seats out of hearts.
  ASSERT_EQ(deal.tricks.size(), 13u);
  std::array<int, 4> leads{};
  for (const auto& trick : deal.tricks) ++leads[trick.leader];
  for (int seat = 0; seat < 4; ++seat) EXPECT_GT(leads[seat], 0) << "seat " << seat;
  EXPECT_EQ(Text(deal.tricks[6].cards), "JH 5S TS 4H");
  EXPECT_EQ(deal.tricks[6].winner, kRightSeat);

  // Twelve tricks in the history, the thirteenth only in the last trick.
  for (int t = 0; t < kHistoryTricks; ++t) {
    EXPECT_EQ(Column(deal.state, t), Text(deal.tricks[t].cards)) << "trick " << t;
  }
  EXPECT_EQ(Text(deal.state.lastTrick), Text(deal.tricks[12].cards));
  EXPECT_EQ(Text(deal.state.lastTrickShown), Text(deal.tricks[12].cards));
  EXPECT_EQ(deal.state.tricksWon, (std::array<int, 4>{4, 7, 1, 1}));
  EXPECT_EQ(deal.engine.HandCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Readings, DealScenario, ::testing::Values(true, false),
                         [](const auto& info) {
                           return info.param ? "EveryCard" : "OwnTurnAndTrickEndOnly";
                         });

}  // namespace
