#pragma once

// One playing card as the table reader sees it: rank and suit characters ("." when not read)
// and the per-card flags that the reader, the engine and the display share.
class CCard {
 public:
  CCard() = default;
  CCard(char rankChar, char suitChar) : rank(rankChar), suit(suitChar) {}
  CCard(const CCard&) = default;
  CCard& operator=(const CCard&) = default;
  virtual ~CCard() = default;

  // Removes the card but keeps the user's colour tags on its slot.
  void Clear();

  bool SameCard(const CCard& other) const { return rank == other.rank && suit == other.suit; }
  bool DiffersFrom(const CCard& other) const { return !SameCard(other); }
  bool IsUnknown() const { return rank == '.' && suit == '.'; }
  bool IsKnown() const { return rank != '.' && suit != '.'; }
  int RankValue() const { return RankValueOf(rank); }

  // "2".."9" -> 2..9, "T" 10, "J" 11, "Q" 12, "K" 13, "A" 14, anything else 0.
  static int RankValueOf(char rankChar);
  // The reverse: 2..14 to their characters, anything else ".".
  static char RankChar(int value);

  char rank = '.';
  char suit = '.';
  unsigned char highlight = 0;
  unsigned char received = 0;
  unsigned char tag1 = 0;
  unsigned char spare = 0;
  unsigned char tag3 = 0;
  unsigned char tag2 = 0;
  unsigned char playable = 0;
  unsigned char seen = 0;
};
