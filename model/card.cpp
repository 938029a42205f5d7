/*
 * Resets a card and maps rank characters to the values 2 to 14 and back; the two maps agree, so
 * RankChar(RankValueOf(c)) gives c for every rank and for '.'.
 */
#include "model/card.h"

void CCard::Clear() {
  rank = '.';
  suit = '.';
  highlight = 0;
  received = 0;
  playable = 0;
  seen = 0;
}

int CCard::RankValueOf(char rankChar) {
  switch (rankChar) {
    case 'T':
      return 10;
    case 'J':
      return 11;
    case 'Q':
      return 12;
    case 'K':
      return 13;
    case 'A':
      return 14;
    default:
      return rankChar >= '2' && rankChar <= '9' ? rankChar - '0' : 0;
  }
}

char CCard::RankChar(int value) {
  // The index is the value minus 2, so 2 gives '2' and 14 gives 'A'.
  static constexpr char kChars[] = "23456789TJQKA";
  return value >= 2 && value <= 14 ? kChars[value - 2] : '.';
}
