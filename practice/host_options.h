#pragma once

#include <string>
#include <vector>

#include "platform/geometry.h"
#include "practice/practice_site.h"

// The command line of the practice site's Windows host (a test fixture, so every knob a test
// needs is an option):
//   --record <file>  write the session's record there (game_record.h)
//   --seed N         the site's seed (default 1)
//   --zoom P         the browser's zoom at start, 25 to 500 percent (default 100)
//   --pos x,y        the window's top-left screen point (default 40,30)
//   --size w,h       the page area's size (default 848,600: the page at zoom 100 exactly)
//   --no-lobby       the results page's OK goes straight to the loading screen
//   --start-lobby    the site opens on its lobby, as after a game
//   --games N        close after N games have ended
//   --goal N         a game ends when a side reaches N points or falls to -2/5 of N (default
//                    500, -200)
//   --title T        the window's title
//   --hold S         once the site gets to S, it stays there (clocks stopped, clicks ignored):
//                    lobby, bid (the user to bid), others (a computer seat to play), turn (the
//                    user to play); for measuring the assistant in one state at a time
namespace practice {

constexpr char kDefaultBrowserTitle[] = "Spades - Practice Tables - Practice Browser";

struct HostOptions {
  PracticeSite::Options site;
  std::string recordPath;  // empty: no record
  std::string title = kDefaultBrowserTitle;
  Point topLeft = {40, 30};
  int pageWidth = 848;
  int pageHeight = 600;
  int quitAfterGames = 0;  // 0: never
};

// Parses the arguments after the program's name; false with a message on the first bad one.
bool ParseHostOptions(const std::vector<std::string>& args, HostOptions& options,
                      std::string& error);

}  // namespace practice
