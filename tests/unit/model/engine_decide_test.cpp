/*
 * Tests Engine::Decide, which turns a status string into the list of regions to click, together
 * with the bid estimate, the nil choice, the exchange choice and auto-play pacing. StatusWith
 * marks the given positions in the status string. SetHand fills the hand slots in order, and each
 * answer is either a region number or a hand slot index.
 */
#include <gtest/gtest.h>

#include "tests/unit/model/engine_fixture.h"

namespace {

// Thirteen cards, no spade honour: the exchange hands over the ace of hearts (slot 1), a lead
// takes the ace of diamonds (slot 3) as no diamond has been played.
constexpr const char* kPlainHand = "9C AH 5D AD 2C 3C 4H 5H 6D 7D 8C 2S 3S";

class DecideTest : public EngineTest {};

// Even a status that asks for nothing rebuilds unseenCards, which follows the deck layout with
// each hand card left unknown. Spades start at 13 with the ace, so index 20 = 13 + 7 is the seven.
// Both the ace of spades and the two of hearts are in the hand, which leaves 12 hearts unseen.
TEST_F(DecideTest, BlankStatusAnswersNothingButRebuildsTheUnseenCards) {
  SetHand("AS 2H");
  state.unseenCards[20] = ParseCard("QD");  // stale content from an earlier reading
  EXPECT_EQ(engine.Decide(StatusWith({})), RegionList{});
  EXPECT_TRUE(state.unseenCards[13].IsUnknown());  // the ace of spades is in the hand
  EXPECT_EQ(CardText(state.unseenCards[14]), "KS");
  EXPECT_EQ(CardText(state.unseenCards[20]), "7S");
  EXPECT_TRUE(state.unseenCards[12].IsUnknown());
  EXPECT_EQ(Engine::CountSuit52(state.unseenCards, 'H'), 12);
}

// In each case, the expected answer belongs to the shown position that the engine tests first.
// Position 16 answers with hand slot 1 and position 15 with slot 3, as the comment on kPlainHand
// explains.
TEST_F(DecideTest, StatusPositionsAreTestedInTheirFixedOrder) {
  SetHand(kPlainHand);
  struct OrderCase {
    std::initializer_list<int> shown;
    RegionList expected;
  };
  const OrderCase cases[] = {
      {{33, 13}, {33}},         {{37, 31, 32}, {31}},
      {{30, 41}, {30}},         {{13, 14}, {13}},
      {{14, 40, 41}, {14}},     {{40, 41, 15}, {40}},
      {{41, 24, 16, 15}, {41}}, {{24, 16, 15}, {24}},
      {{16, 15}, {1}},          {{15}, {3}},
      {{0, 5, 12, 42}, {}},     {{17, 23, 25, 29, 38, 39}, {}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(engine.Decide(StatusWith(c.shown)), c.expected)
        << ::testing::PrintToString(std::vector<int>(c.shown));
  }

  // With Robot off, position 24 answers nothing on its own, and when 16 is also shown the exchange
  // answer comes through instead.
  settings.Robot = false;
  EXPECT_EQ(engine.Decide(StatusWith({24})), RegionList{});
  EXPECT_EQ(engine.Decide(StatusWith({24, 16})), RegionList{1});
}

TEST_F(DecideTest, ShortOrOddStatusStringsAreReadSafely) {
  SetHand(kPlainHand);
  EXPECT_EQ(engine.Decide(""), RegionList{});
  // Positions 0 to 13 are all marked, and 13 is the one the engine tests first.
  EXPECT_EQ(engine.Decide(std::string(14, 'X')), RegionList{13});
  // Lower-case 'x' marks nothing, so only 'X' counts.
  EXPECT_EQ(engine.Decide(std::string(43, 'x')), RegionList{});
  EXPECT_EQ(engine.Decide(std::string(200, '.') + "X"), RegionList{});
}

// The target is the estimate, raised to the first number button when lower, and the offset is the
// target minus that button. For example, an estimate of 3 from button 1 gives offset 2. A nil bid
// gives target 0 and offset -1.
TEST_F(DecideTest, BidIsPlacedRelativeToTheFirstNumberButton) {
  struct BidCase {
    const char* hand;
    bool nilButton;
    int firstNumber;
    int targetBid;
    int offset;
  };
  const BidCase cases[] = {
      {"AC AH AD 2S 3S 4C 5C 6H 7H 8D 9D TC JH", false, 1, 3, 2},  // estimate 3
      {"AC AH AD 2S 3S 4C 5C 6H 7H 8D 9D TC JH", false, 3, 3, 0},
      {"AC AH AD 2S 3S 4C 5C 6H 7H 8D 9D TC JH", false, 4, 4, 0},
      {"2C 3C 4C 5C 6D 7D 8D 9D 2H 3H 4H 5H 2S", false, 2, 2, 0},  // estimate 0
      {"2C 3C 4C 5C 6D 7D 8D 9D 2H 3H 4H 5H 2S", true, 2, 0, -1},  // nil
  };
  for (const auto& c : cases) {
    SetHand(c.hand);
    state.nilButtonSeen = c.nilButton;
    state.firstBidNumber = c.firstNumber;
    EXPECT_EQ(engine.Decide(StatusWith({41})), RegionList{41});
    EXPECT_EQ(state.targetBid, c.targetBid) << c.hand << " from " << c.firstNumber;
    EXPECT_EQ(state.bidButtonOffset, c.offset) << c.hand << " from " << c.firstNumber;
  }
}

TEST_F(DecideTest, EstimateCountsAcesSpadeHonoursPairsLengthAndShortness) {
  struct EstimateCase {
    const char* hand;
    int expected;
  };
  const EstimateCase cases[] = {
      {"AS KS QS JS 5S 4S AH 2H 3C 4C 5D 6D 7D", 5},  // 1 + 4 + 1 = 6, shaded to 5
      {"AS QS 2C 3C 4D 5D 6H 7H", 1},
      {"AS KS 2C 3C 4D 5D 6H 7H", 2},
      {"AS KS QS 2C 3C 4D 5D 6H 7H", 3},
      {"KS QS JS 2C 3C 4D 5D 6H 7H", 2},
      {"KS QS 2C 3C 4D 5D 6H 7H", 1},
      {"KS JS 2C 3C 4D 5D 6H 7H", 0},
      {"2S 3S 4S KC QC KH QH 2D 3D", 2},  // king-queen pairs count with three spades
      {"2S 3S KC QC KH QH 2D 3D", 0},
      {"KS 9S 8S 7S 6S 2C 3C 4D 5D 6H 7H", 1},         // five spades without the ace
      {"AS 9S 8S 7S 6S 2C 3C 4D 5D 6H 7H", 1},         // five spades with the ace
      {"2S 3S 4S 5S 2C 3C 4D 5D 6D 7D 8D 9D TD", 1},   // four spades and no heart
      {"AS KS QS JS TS 9S 8S 7S AC AH AD 2C 3H", 10},  // 3 + 4 + 3 + 1 = 11, shaded
  };
  for (const auto& c : cases) {
    SetHand(c.hand);
    EXPECT_EQ(engine.EstimateBid(), c.expected) << c.hand;
  }
}

// Nil, answered as -1, needs the nil button. always_nil forces it even for a strong hand, and
// without the button the plain estimate of 5 comes back.
TEST_F(DecideTest, NilNeedsTheButtonAndAWeakHand) {
  struct NilCase {
    const char* hand;
    bool nilButton;
    bool alwaysNil;
    int expected;
  };
  const NilCase cases[] = {
      {"AC 2C 3C 4C 5D 6D 7D 2H 3H 4H 5H 2S 3S", true, false, -1},
      {"AC 2C 3C 4C 5D 6D 7D 2H 3H 4H 5H 2S 3S", false, false, 1},
      {"AC 2C 3C 5D 6D 7D 8D 2H 3H 4H 5H 2S 3S", true, false, 1},  // ace with only 3 clubs
      {"KC 2C 3D 4D 5D 6D 7D 2H 3H 4H 5H 2S 3S", true, false, 0},  // king with only 2 clubs
      {"KH QH 2H 2C 3C 4C 5D 6D 7D 2S 3S", true, false, 0},        // hearts balance +1
      {"KS 2C 3C 4C 5D 6D 7D 2H 3H 4H 5H 2S", true, false, 0},     // king of spades
      {"2S 3S 4S 5S 2C 3C 4C 5D 6D 7D 2H 3H 4H", true, false, 0},  // four spades
      {"AS KS QS JS 5S 4S AH 2H 3C 4C 5D 6D 7D", true, true, -1},
      {"AS KS QS JS 5S 4S AH 2H 3C 4C 5D 6D 7D", false, true, 5},
  };
  for (const auto& c : cases) {
    SetHand(c.hand);
    state.nilButtonSeen = c.nilButton;
    settings.always_nil = c.alwaysNil;
    EXPECT_EQ(engine.EstimateBid(), c.expected) << c.hand;
  }
}

// The king of spades in slot 1 is handed over ahead of the aces.
TEST_F(DecideTest, ExchangeHandsOverTheTopSpadeHonourOneCardAtATime) {
  SetHand("4C KS 9H QS AH 2D 3D 5C 6C 7H 8D TD JC");
  EXPECT_EQ(engine.Decide(StatusWith({16, 15})), RegionList{1});  // the king of spades

  SetHand(kPlainHand);
  EXPECT_EQ(engine.Decide(StatusWith({16})), RegionList{1}) << "first of the equal aces";
  SetHand("9C 5D AD 2C 3C 4H 5H 6D 7D 8C 2S 3S");  // the game took the ace of hearts
  EXPECT_EQ(engine.Decide(StatusWith({16})), RegionList{2});
  // With neither ace left in this hand, the answer is region 16 instead of a hand slot.
  SetHand("9C 5D 2C 3C 4H 5H 6D 7D 8C 2S 3S");
  EXPECT_EQ(engine.Decide(StatusWith({16})), RegionList{16});

  SetHand("");
  EXPECT_EQ(engine.ChooseExchangeCard(), RegionList{}) << "nothing to hand over";
}

// At speed 3 the first two play requests are held and the third answers, leaving the counter at 1.
// An exchange request that is held also advances the same counter.
TEST_F(DecideTest, AutoPlayPacesCardsByPlaySpeed) {
  SetHand(kPlainHand);
  flags.autoPlayOn = true;
  settings.PlaySpeed = 3;
  const auto play = StatusWith({15});
  EXPECT_EQ(engine.Decide(play), RegionList{});
  EXPECT_EQ(engine.Decide(play), RegionList{});
  EXPECT_EQ(engine.Decide(play), RegionList{3});
  EXPECT_EQ(state.paceCounter, 1);

  EXPECT_EQ(engine.Decide(StatusWith({16})), RegionList{});  // the exchange shares the count
  EXPECT_EQ(engine.Decide(play), RegionList{});
  EXPECT_EQ(state.paceCounter, 3);
  settings.PlaySpeed = 2;
  EXPECT_EQ(engine.Decide(play), RegionList{3});
  EXPECT_EQ(state.paceCounter, 1);

  // Bids, buttons and readings that ask for nothing leave the count alone.
  engine.Decide(StatusWith({41}));
  engine.Decide(StatusWith({}));
  EXPECT_EQ(state.paceCounter, 1);
}

// A high speed and a counter already at 4 would hold the card. The hint, auto-play being off, and
// a single-card hand each answer at once, and the single card leaves the counter untouched.
TEST_F(DecideTest, HintsAndTheLastCardAreNeverHeldBack) {
  const auto play = StatusWith({15});
  settings.PlaySpeed = 10;
  state.paceCounter = 4;

  SetHand(kPlainHand);
  flags.playHintActive = true;
  flags.autoPlayOn = true;
  EXPECT_EQ(engine.Decide(play), RegionList{3});
  flags.playHintActive = false;
  flags.autoPlayOn = false;
  EXPECT_EQ(engine.Decide(play), RegionList{3});

  flags.autoPlayOn = true;
  SetHand("7D");
  EXPECT_EQ(engine.Decide(play), RegionList{0});
  EXPECT_EQ(state.paceCounter, 4);

  SetHand("");
  EXPECT_EQ(engine.Decide(play), RegionList{}) << "nothing to play";
}

// A king of diamonds is in the trick and the only diamond in the hand has no readable rank, so the
// engine answers kNoSlot rather than a slot.
TEST_F(DecideTest, ACardThatCannotBeFoundInTheHandIsAnsweredAsNothing) {
  SetHand("AS .D");  // a diamond whose rank was not read
  SetTrick("-- -- KD --");
  EXPECT_EQ(engine.Decide(StatusWith({15})), RegionList{kNoSlot});
}

}  // namespace
