#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "practice/game_record.h"
#include "practice/practice_site.h"

// A practice site driven through this object, which writes the record of everything that
// happens to it (see game_record.h). The host asks it to click, advance and reset the zoom; the
// lines go to the sink as they happen, each with its line end.
namespace practice {

class SiteRecorder {
 public:
  using Sink = std::function<void(const std::string& line)>;
  using Clock = std::function<std::uint32_t()>;  // ms since the session started

  // An empty sink records nothing. The site must outlive the recorder.
  SiteRecorder(PracticeSite& site, Sink sink, Clock clock);
  ~SiteRecorder();
  SiteRecorder(const SiteRecorder&) = delete;
  SiteRecorder& operator=(const SiteRecorder&) = delete;

  // The first line: the options the session started with.
  void Start(std::uint32_t seed, int pageWidth, int pageHeight, bool lobbyAfterResults);
  // Each answers whether the page may have changed and should be drawn again.
  PracticeSite::ClickResult Click(Point pagePoint, bool doubleClick);
  bool Advance(std::uint32_t ms);
  bool ResetZoom();
  void Resize(int pageWidth, int pageHeight);
  void Quit();

  PracticeSite& site() { return site_; }

 private:
  void Write(const RecordEntry& entry);
  RecordEntry Entry(const char* kind) const;
  void OnGameEvent(const GameEvent& event);
  bool NotePageChange();  // writes a page line when the site shows another page
  void NoteHold();        // writes the hold line when the site starts holding

  PracticeSite& site_;
  Sink sink_;
  Clock clock_;
  Screen lastScreen_;
  bool holdNoted_ = false;
  int game_ = 0;  // games dealt at this site, counted across tables
};

// The record's name of a clickable place, and of a page.
const char* ActionName(Action action);
const char* ScreenName(Screen screen);
std::string CardText(Card card);

}  // namespace practice
