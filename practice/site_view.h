#pragma once

#include <map>
#include <vector>

#include "platform/geometry.h"
#include "practice/spades_game.h"

// What the page renderer draws from: the game, which page of the site shows, and the small
// variations with which the site draws it. The renderer answers with the page's clickable
// places and where each screen template's picture lies on it.
namespace practice {

enum class Screen {
  kTable,     // the card table (waiting table and the game)
  kGameOver,  // the game-over dialog over the darkened table
  kResults,   // the results page with its teal panel
  kLobby,     // the lobby page with the CONTINUE buttons
  kLoading,   // the loading screen between pages
};

// Small variations of the drawing, as the real pages show them.
struct Look {
  Point shift;               // the whole page moved by a few pixels
  bool altCaptions = false;  // the second rendering of the captions that have one
  bool lightKnob = false;    // the table's corner ornament with the lighter knob
};

struct SiteView {
  const SpadesGame& game;
  Screen screen = Screen::kTable;
  Look look;
  bool seatsNotice = false;      // the orange OK after the computer players joined
  bool noticeTab = false;        // the tab with the orange-red bar
  bool playAgainOffered = true;  // the results page still offers Play Again
  bool backToGame = false;       // the lobby's upper button reads BACK TO GAME
  bool homeIconHovered = false;  // the pointer rests on the lobby bar's home icon
  bool lastGameWon = false;      // the user's side won the game just ended
};

enum class Action {
  kStart,
  kFillSeats,
  kSeatsOk,
  kNotice,
  kConfirm,
  kBlindNil,
  kBid,       // arg: tricks, 0 nil
  kHandCard,  // arg: hand index; needs a double click
  kPass,
  kHandScoreOk,
  kPlayAgain,
  kGameOverOk,
  kResultsOk,
  kContinue,
  kContinueGame,
};

struct Hotspot {
  Rect rect;  // page coordinates, inclusive
  Action action;
  int arg = 0;
};

struct PageLayout {
  std::vector<Hotspot> hotspots;
  // Template id -> the rectangle of the page that holds its picture on this rendering.
  std::map<int, Rect> templateCuts;
};

}  // namespace practice
