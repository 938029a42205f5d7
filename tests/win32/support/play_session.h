#pragma once

#include <string>

#include "platform/win32/windows_api.h"
#include "practice/spades_rules.h"
#include "tests/win32/support/corvane_session.h"
#include "tests/win32/support/practice_browser.h"

// The assistant and the practice site side by side on the desktop, driven as a user drives
// them: the programs started, AutoPlay and Stop pressed with real input, the windows closed.
namespace session {

struct SessionOptions {
  std::string practiceExe;  // Windows paths
  std::string corvaneExe;
  // Corvane.exe runs from a copy here, with the settings file below (none: as on a fresh
  // machine); the practice record is written here too.
  std::string workFolder;
  unsigned seed = 18;
  // The points that end a game at the site (shorter games for tests). Between games the site
  // goes through its results page and its lobby, as the real one does.
  int goal = practice::kDefaultGoal;
  // Clear of the assistant's window, which opens at the top left and stays on top.
  POINT browserTopLeft = {300, 30};
  // The site's state to hold once reached ("--hold" of the practice browser); empty for none.
  std::string hold;
  // The assistant's settings file; empty for none (a fresh machine).
  std::string settings;
  // Further options of the practice browser ("--start-lobby", ...).
  std::string browserOptions;
  // The assistant starts this long after the browser, on whatever the site shows by then.
  int corvaneDelayMs = 0;
};

class PlaySession {
 public:
  explicit PlaySession(SessionOptions options);
  ~PlaySession();  // ends whatever is still running
  PlaySession(const PlaySession&) = delete;
  PlaySession& operator=(const PlaySession&) = delete;

  // Both programs started and their windows shown; false with a message otherwise.
  bool Open(std::string& error);
  // Presses AutoPlay until auto-play runs: the button does nothing until the assistant has
  // located the table.
  bool StartAutoPlay(int timeoutMs);
  bool StopAutoPlay(int timeoutMs);
  // Auto-play runs while the hint buttons are disabled.
  bool AutoPlayOn() const;
  bool CorvaneRunning() const;
  bool BrowserRunning() const;
  // Closes the assistant by its close box and the browser by its close command; true when both
  // processes ended in time.
  bool CloseAll(int timeoutMs);

  std::string RecordPath() const;
  std::string RecordText() const;
  HWND corvaneWindow() const { return corvane_.Window(); }
  HWND browserWindow() const { return browser_.Window(); }
  wintest::CorvaneSession& corvane() { return corvane_; }
  const wintest::PracticeBrowser& browser() const { return browser_; }

 private:
  bool PressAutoPlay();

  SessionOptions options_;
  wintest::PracticeBrowser browser_;
  wintest::CorvaneSession corvane_;
};

}  // namespace session
