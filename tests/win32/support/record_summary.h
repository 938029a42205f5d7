#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "practice/game_record.h"

// What a practice session's record says about the assistant's play: games, moves and where its
// clicks landed. Read while the session runs (progress) and after it (the verdict).
namespace session {

struct RecordSummary {
  int gamesStarted = 0;
  int gamesEnded = 0;
  int gamesWon = 0;  // by our side (the user and the partner)
  int hand = 0;      // of the game in play, from 1
  int tricks = 0;    // completed, over the whole session
  int trickInHand = 0;
  std::string page;       // the page the site shows now ("table", "lobby", ...)
  int lobbiesPassed = 0;  // times the site went on from its lobby

  // Moves of the user's seat, which the assistant makes.
  int bids = 0;
  int cardsPlayed = 0;
  int cardsGiven = 0;
  int illegalMoves = 0;  // of any seat

  int clicks = 0;         // clicks as the user makes them: a double click is one
  int misclicks = 0;      // landed on nothing clickable
  int secondClicks = 0;   // the second double click a card gets, after the card was played
  int ignoredClicks = 0;  // on a clickable place that did nothing then
  // Cards clicked while it was our seat's turn that the site did not take: an illegal card, or
  // another card than the one meant.
  int refusedCards = 0;
  int badLines = 0;

  std::vector<std::string> problems;  // one line per illegal or refused move, or misclick
  std::uint32_t lastMs = 0;           // the newest line's time in the session

  int moves() const { return bids + cardsPlayed + cardsGiven; }
  bool clean() const {
    return illegalMoves == 0 && refusedCards == 0 && misclicks == 0 && badLines == 0;
  }
};

RecordSummary SummariseRecord(const practice::ParsedRecord& record);

// "game 1, hand 2, trick 5 | bids 2, cards 17 | misclicks 0 | 01:23"
std::string ProgressLine(const RecordSummary& summary, int elapsedSeconds);
// The few lines a user reads at the end of a session.
std::string SummaryText(const RecordSummary& summary, int elapsedSeconds);

}  // namespace session
