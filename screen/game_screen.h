#pragma once

#include <array>
#include <string>
#include <vector>

#include "model/game_state.h"
#include "model/run_flags.h"
#include "model/settings_values.h"
#include "platform/platform.h"
#include "screen/display_pictures.h"
#include "screen/text_recog.h"
#include "screen/toolkit/screen_toolkit.h"

// Locator and finder state.
#include "screen/std_random.h"
#include "screen/table_locator.h"

constexpr int kRegionCount = 43;
constexpr int kStatusLength = 43;
// The rectangle of a region that nothing laid out; never searched or clicked.
constexpr Rect kEmptyRegion = {0, 10, 0, 10};

// The screen side: finds the browser window and the game area, reads the card table from the
// window's pixels into the game state and the status string, and clicks the engine's answer.
class GameScreen {
 public:
  // The screen keeps the captured button pictures in a set of its own.
  GameScreen(Platform& platform, GameState& state, const SettingsValues& settings,
             const RunFlags& flags);
  // The captured button pictures go into the application's display pictures.
  GameScreen(Platform& platform, GameState& state, const SettingsValues& settings,
             const RunFlags& flags, DisplayPictures& pictures);
  virtual ~GameScreen() = default;
  GameScreen(const GameScreen&) = delete;
  GameScreen& operator=(const GameScreen&) = delete;

  // The reading of a screen where nothing is read.
  static inline const std::string blankStatus = std::string(kStatusLength, '.');

  // ---- Queries.
  bool IsFound() const { return window != 0 && anchorX != 0 && anchorY != 0; }
  bool HasWindow() const { return window != 0; }
  Point GetAnchor() const { return {anchorX, anchorY}; }
  bool IsTableForeground();

  // ---- Region layout.
  void LayoutRegions();

  // ---- Reading (game_screen.cpp). One reading: locate, then read what was located.
  std::string ReadScreen();
  // Reads the table that the last locating pass found, from its snapshot.
  std::string ReadLocatedTable();
  void CaptureButtonImages(const std::string& status);
  // The display pictures that the captured buttons go into.
  DisplayPictures& DisplayBitmaps() { return *pictures_; }

  // ---- Cards (card_reader.cpp).
  void ReadHand();
  void ReadTrick();
  std::string ReadCardRank(Rect rect);
  std::string ReadCardSuit(Rect rect);
  void ClearHand();
  void ClearTrick();

  // ---- Table elements (element_readers.cpp); each answers 'X' (present) or '.'.
  char ReadStatus13Button();
  char ReadPlayAgainButton();
  char ReadPassButton();
  char ReadStatus24Button();
  char ReadBlindNilButton();
  char ReadOkButton32();
  char ReadOkButton33();
  char ReadConfirmButton();
  char ReadOkButton35();
  char ReadContinueButton();
  char ReadContinueGameButton();
  char ReadStatus39Marker();
  char ReadStatus40Marker();
  char ReadBidPanel();
  char ReadMyTurn();
  bool IsGameWon();
  int CountColourBlobs(Rect rect, Colour colour, int colourTolerance, std::vector<Rect>& blobs,
                       int minWidth, int minHeight, int maxWidth, int maxHeight, int mostBlobs);

  // ---- Card bookkeeping (card_bookkeeping.cpp).
  static int CountHandCards(const std::array<CCard, kHandSize>& cards);
  static bool ContainsCard(const std::array<CCard, kHandSize>& cards, const CCard& card);
  void InitDeck();
  void RemoveTrickCardsFromDeck();
  void RemoveHandCardsFromDeck();
  void ClearUnreadCards();
  void DetectNewHand();
  void TrackHandExchange();
  void ClearDeckMarks();
  void ResetVoidSuits();
  void ClearLastTricks();
  void ResetTricksWon();
  void ClearPlayedCards();
  void ClearHandReceived();
  // A mouse button released at (x, y) of the main window's client area; mark: the left button.
  void ToggleDeckCard(int x, int y, bool mark);
  void ResetOnDialogClick(int x, int y);

  // ---- Finding the window, locating the game area, clicking (window_finder.cpp,
  // table_locator.cpp, click_regions.cpp).
  bool FindGameWindow();
  void ActivateGameWindow();
  bool LocateTable();
  bool ClickRegions(const std::vector<int>& regionList);

  // ---- Fields.
  WindowHandle window = 0;
  int anchorX = 0;
  int anchorY = 0;
  std::array<Rect, kRegionCount> regions{};
  bool exchangeMode = false;
  int layoutMode = 0;

  ScreenToolkit toolkit;
  TextRecog recog;

  // ---- Reading state.
  std::string lastStatus = blankStatus;  // the status string of the last reading
  int scanCounter = 0;                   // card-table readings since the last full one

  // ---- Card bookkeeping state.
  bool newDealPending = true;  // a hand below 11 cards was seen since the last one of 13
  bool shortHandSeen = true;   // a hand of 1 to 12 cards was seen since the last one of 13
  static constexpr int exchangeCount = 2;
  std::array<CCard, kHandSize> previousHand;  // the last hand of 13 known cards

 private:
  // Searches the region of a status position for the templates in turn (percentage 0: exact);
  // the hit point and the index of the template found go to hit and which.
  bool FindElement(int position, std::initializer_list<int> templateIds, int searchTolerance,
                   int percentage, Point& hit, int& which);
  std::string ReadCardTable();
  void ApplyNewDealResets();
  char ReadMarkerAndAvoidMode();
  void ReadLayoutMode1();
  bool ReadTrickSpot(int seat, int percentage, bool readCard);
  void ReadTrickCard(int seat, Image& capture, Point hit, Rect spot);
  std::string ReadGlyphText(Rect rect, int glyphSet, const Image* framedCapture);

  Platform& platform_;
  GameState& state_;
  const SettingsValues& settings_;
  const RunFlags& flags_;
  DisplayPictures ownPictures_;
  DisplayPictures* pictures_;

  // ---- Locator and finder state.
  WindowHandle stickyWindow = 0;
  // Records the page area of a browser that shows it; brings it to 848 x 600 when `resize`.
  void FitPageArea(const Rect& windowRect, bool resize);

 public:
  // The controller reads zoomResetPending for its status text.
  LocatorState locator;
  // Seeded from the time at start-up; every click point comes from it.
  StdRandom random;
  WindowHandle StickyWindow() const { return stickyWindow; }
};
