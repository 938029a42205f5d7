#include <gtest/gtest.h>

#include <set>

#include "model/engine.h"
#include "practice/game_driver.h"
#include "tests/scenario/reading/practice_scene.h"

namespace {

using practice::Phase;
using practice::SpadesGame;

// What the table shows, cheaply: a reading is made whenever it changes.
std::string TableFingerprint(const SpadesGame& game) {
  std::string text = std::to_string(static_cast<int>(game.phase())) + "/" +
                     std::to_string(game.turn()) + "/" +
                     std::to_string(game.hand(practice::kUserSeat).size()) + "/";
  for (const auto& card : game.trickBySeat()) text += card ? CardText(*card) : "..";
  for (const auto& bid : game.bids()) text += "/" + std::to_string(bid.tricks);
  return text;
}

std::set<std::string> KnownDeckCards(const GameState& state) {
  std::set<std::string> cards;
  for (const auto& card : state.deckCards) {
    if (card.IsKnown()) cards.insert(CardText(card));
  }
  return cards;
}

std::set<std::string> FullDeck() {
  std::set<std::string> cards;
  for (char suit : std::string("SHDC")) {
    for (char rank : std::string("23456789TJQKA")) cards.insert(std::string{rank, suit});
  }
  return cards;
}

// Plays a game of the practice site with the plain user player, reading the table in full after
// every visible change and checking each reading against the game, and the engine's answer
// against the table.
class DealReading : public ::testing::TestWithParam<std::uint32_t> {
 protected:
  void CheckEngineAnswer(const std::string& status, const RegionList& answer) {
    ASSERT_LE(answer.size(), 1u);
    if (answer.empty() || answer[0] < 0) return;
    const int region = answer[0];
    const auto& state = scene.state;
    if (region <= 12) {
      // A card to play or to pass: on the own turn, a legal one.
      ASSERT_TRUE(status[15] == 'X' || status[16] == 'X') << status;
      ASSERT_TRUE(state.handCards[region].IsKnown());
      if (game.UserToPlay()) {
        const auto& hand = game.hand(practice::kUserSeat);
        bool legal = false;
        for (int i : game.UserLegalPlays())
          legal |= CardText(hand[i]) == CardText(state.handCards[region]);
        EXPECT_TRUE(legal) << CardText(state.handCards[region]);
      }
    } else if (region == 41) {
      ASSERT_EQ('X', status[41]);
      if (state.bidButtonOffset < 0) {
        EXPECT_TRUE(game.UserNilOffered());
      } else {
        EXPECT_GE(state.firstBidNumber + state.bidButtonOffset, game.UserLowestBid());
      }
    } else {
      EXPECT_EQ('X', status[region]) << "answer " << region << " in " << status;
    }
  }

  SpadesGame game{GetParam()};
  PracticeScene scene;
};

TEST_P(DealReading, EveryFullReadingMatchesTheTable) {
  scene.flags.playHintActive = true;  // every reading full
  Engine engine(scene.state, scene.settings, scene.flags);
  practice::UserChoices choices;
  choices.takeBlindNil = true;  // exchanges whenever the side may bid blind nil
  choices.bidNil = GetParam() % 2 == 0;

  std::set<std::string> seenOnTable;
  practice::Hand handBeforeExchange;
  std::set<std::string> receivedInExchange;
  std::string last;
  int readings = 0;
  int exchangesChecked = 0;
  for (int step = 0; step < 20000 && game.handsPlayed() < 2; ++step) {
    if (game.phase() == Phase::kExchange && handBeforeExchange.empty()) {
      handBeforeExchange = game.hand(practice::kUserSeat);
    }
    const std::string fingerprint = TableFingerprint(game);
    if (fingerprint != last) {
      last = fingerprint;
      const practice::SiteView view{game, practice::Screen::kTable, practice::Look{}};
      const std::string status = scene.Read(view);
      ++readings;
      SCOPED_TRACE(fingerprint);
      ASSERT_EQ(3, scene.screen.layoutMode);
      ASSERT_EQ(ExpectedStatus(game, scene.content.layout, 3, false), status);
      ExpectCardsRead(game, scene.state);
      ExpectBidValuesRead(game, scene.state);

      // The deck loses exactly the cards seen on the table since the deal's hand was full.
      if (GameScreen::CountHandCards(scene.state.handCards) == kHandSize) seenOnTable.clear();
      for (const auto& card : scene.state.trickCards) {
        if (card.IsKnown()) seenOnTable.insert(CardText(card));
      }
      std::set<std::string> expectedDeck = FullDeck();
      for (const auto& card : seenOnTable) expectedDeck.erase(card);
      EXPECT_EQ(expectedDeck, KnownDeckCards(scene.state));

      // The reading after the exchange records the two cards received; the readings after it
      // mark them in the hand.
      if (!receivedInExchange.empty()) {
        for (const auto& card : scene.state.handCards) {
          EXPECT_EQ(receivedInExchange.count(CardText(card)) == 1, card.received != 0)
              << CardText(card);
        }
        receivedInExchange.clear();
      }
      if (!handBeforeExchange.empty() && game.phase() == Phase::kPlaying) {
        for (const auto& card : game.hand(practice::kUserSeat)) {
          receivedInExchange.insert(CardText(card));
        }
        for (const auto& card : handBeforeExchange) receivedInExchange.erase(CardText(card));
        const std::set<std::string> recorded = {CardText(scene.state.exchangeCards[0]),
                                                CardText(scene.state.exchangeCards[1])};
        EXPECT_EQ(receivedInExchange, recorded);
        handBeforeExchange.clear();
        ++exchangesChecked;
      }
      CheckEngineAnswer(status, engine.Decide(status));
    }
    practice::StepUser(game, choices);
    if (TableFingerprint(game) == last) game.Advance(100);
  }
  EXPECT_GE(game.handsPlayed(), 2);
  EXPECT_GT(readings, 100);
  if (GetParam() == 2) {
    EXPECT_EQ(1, exchangesChecked);  // this seed's side bids blind nil
  }
}

INSTANTIATE_TEST_SUITE_P(Seeds, DealReading, ::testing::Values(1u, 2u, 7u, 31u, 113u, 977u));

}  // namespace
