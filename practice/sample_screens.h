#pragma once

#include <string>
#include <vector>

#include "practice/site_view.h"
#include "practice/spades_game.h"

// A set of pages of the site in known states: every element that the assistant recognises
// shows on at least one of them, in each of its renderings. The template cutter cuts the
// templates out of these, and the tests search them.
namespace practice {

struct SampleScreen {
  std::string name;
  SpadesGame game{1};
  Screen screen = Screen::kTable;
  Look look;
  bool seatsNotice = false;
  bool noticeTab = false;
  bool playAgainOffered = true;
  bool backToGame = false;
  bool homeIconHovered = false;
  bool lastGameWon = false;

  SiteView View() const;
};

std::vector<SampleScreen> SampleScreens();

}  // namespace practice
