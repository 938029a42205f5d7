#pragma once

#include <array>
#include <cstdint>
#include <vector>

// The practice site's Spades rules as pure functions: cards, the deal, legal plays, the trick's
// winner and the score of a hand.
namespace practice {

enum Suit : int { kSpades = 0, kHearts = 1, kDiamonds = 2, kClubs = 3 };

struct Card {
  int rank = 0;  // 2 to 14 (ace)
  int suit = 0;
  friend bool operator==(const Card&, const Card&) = default;
};

using Hand = std::vector<Card>;

constexpr int kSeats = 4;
constexpr int kUserSeat = 3;  // the bottom seat; 0 left, 1 partner, 2 right
constexpr int NextSeat(int seat) {
  return (seat + 1) % kSeats;
}
constexpr int PartnerOf(int seat) {
  return (seat + 2) % kSeats;
}
// Seats 1 and 3 are the user's side (side 1), seats 0 and 2 the other (side 0).
constexpr int SideOf(int seat) {
  return seat % 2;
}

char RankChar(int rank);
char SuitChar(int suit);

// A small generator of our own so that a seed deals the same cards with every standard library.
class SeededRandom {
 public:
  explicit SeededRandom(std::uint32_t seed) : state_(seed * 2654435761u + 1u) {}
  std::uint32_t Next();
  int Below(int n) { return static_cast<int>(Next() % static_cast<std::uint32_t>(n)); }

 private:
  std::uint32_t state_;
};

// 13 cards to each seat, each hand sorted for display (spades, hearts, clubs, diamonds; high to
// low).
std::array<Hand, kSeats> Deal(SeededRandom& random);
void SortForDisplay(Hand& hand);

// trick: the cards played so far to this trick, in play order (empty when leading).
bool IsLegalPlay(const Hand& hand, Card card, const std::vector<Card>& trick, bool spadesBroken);
std::vector<int> LegalPlays(const Hand& hand, const std::vector<Card>& trick, bool spadesBroken);
// Index into trick (play order) of the winning card.
int WinningIndex(const std::vector<Card>& trick);

struct Bid {
  int tricks = -1;  // -1 not yet bid; 0 nil
  bool blind = false;
  bool Made() const { return tricks >= 0; }
  bool IsNil() const { return tricks == 0; }
};

struct SideScore {
  int points = 0;
  int bags = 0;
  friend bool operator==(const SideScore&, const SideScore&) = default;
};

// Adds one hand's result to both sides' scores (index = side).
void ScoreHand(const std::array<Bid, kSeats>& bids, const std::array<int, kSeats>& tricksTaken,
               std::array<SideScore, 2>& scores);
// The points that end a game; the game also ends when a side falls to -2/5 of them (-200 at
// 500).
constexpr int kDefaultGoal = 500;
int LosingScore(int goal);
// -1 while the game goes on, else the winning side.
int GameWinner(const std::array<SideScore, 2>& scores, int goal = kDefaultGoal);

// The lowest number the seat may bid after its partner's bid, and whether nil is offered.
int LowestBid(const Bid& partnerBid);
bool NilOffered(const Bid& partnerBid);

}  // namespace practice
