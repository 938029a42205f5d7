#include "screen/game_screen.h"

#include "screen/region_layout.h"
#include "screen/toolkit/utilities.h"

GameScreen::GameScreen(Platform& platform, GameState& state, const SettingsValues& settings,
                       const RunFlags& flags)
    : GameScreen(platform, state, settings, flags, ownPictures_) {}

GameScreen::GameScreen(Platform& platform, GameState& state, const SettingsValues& settings,
                       const RunFlags& flags, DisplayPictures& pictures)
    : toolkit(platform),
      recog(toolkit),
      platform_(platform),
      state_(state),
      settings_(settings),
      flags_(flags),
      pictures_(&pictures) {
  regions.fill(kEmptyRegion);
  InitDeck();
  ResetVoidSuits();
}

bool GameScreen::IsTableForeground() {
  return IsFound() && platform_.windows.ForegroundWindow() == window;
}

void GameScreen::LayoutRegions() {
  ::LayoutRegions(anchorX, anchorY, regions);
}

std::string GameScreen::ReadScreen() {
  if (!LocateTable()) return blankStatus;
  return ReadLocatedTable();
}

std::string GameScreen::ReadLocatedTable() {
  // Nothing is read while the user holds the button: the table may be mid-drag.
  if (IsMouseButtonDown(platform_.input, false)) return lastStatus;

  if (layoutMode == 3) {
    ReadTrick();
    RemoveTrickCardsFromDeck();
    // The trick follows every reading; the rest only every fifth, or on a Play Hint move.
    ++scanCounter;
    if (scanCounter < 5 && !flags_.playHintActive) {
      return flags_.autoPlayOn ? blankStatus : lastStatus;
    }
    lastStatus = ReadCardTable();
  } else {
    lastStatus = blankStatus;
  }

  // The lobby, known by the browser's home icon: its buttons are read whether the icon was seen
  // in this pass or only before it (the icon stays in view for as long as the lobby shows).
  if (layoutMode == 5 || layoutMode == 6) {
    lastStatus[36] = ReadContinueButton();
    lastStatus[37] = ReadContinueGameButton();
  } else if (layoutMode == 1) {
    ReadLayoutMode1();
  } else if (layoutMode == 2) {
    lastStatus[35] = ReadOkButton35();
    lastStatus[14] = ReadPlayAgainButton();
  }

  CaptureButtonImages(lastStatus);
  return lastStatus;
}

std::string GameScreen::ReadCardTable() {
  std::string status = blankStatus;
  scanCounter = 0;

  ReadHand();
  DetectNewHand();
  state_.nilButtonSeen = false;
  const int known = CountHandCards(state_.handCards);
  if (known == kHandSize) {
    status[41] = ReadBidPanel();
    ApplyNewDealResets();
  } else if (known < 11) {
    newDealPending = true;
  }

  ClearUnreadCards();
  if (settings_.RemoveHand) RemoveHandCardsFromDeck();
  TrackHandExchange();

  status[39] = ReadMarkerAndAvoidMode();

  status[32] = ReadOkButton32();
  if (settings_.always_blind_nil) {
    status[31] = ReadBlindNilButton();
  } else {
    status[34] = ReadConfirmButton();
  }
  status[40] = ReadStatus40Marker();
  status[16] = ReadPassButton();
  status[13] = ReadStatus13Button();
  status[15] = ReadMyTurn();
  status[24] = ReadStatus24Button();
  exchangeMode = status[16] == 'X';
  return status;
}

// Every full reading with 13 known cards starts the deal's record afresh; the user's deck tags
// go only once per deal, after the hand was seen short.
void GameScreen::ApplyNewDealResets() {
  InitDeck();
  RemoveTrickCardsFromDeck();
  if (newDealPending) ClearDeckMarks();
  ResetVoidSuits();
  ClearLastTricks();
  ResetTricksWon();
  ClearPlayedCards();
  newDealPending = false;
}

void GameScreen::ReadLayoutMode1() {
  const int x = anchorX;
  const int y = anchorY;
  regions[14] = {x + 235, y + 202, x + 317, y + 238};
  lastStatus[14] = ReadPlayAgainButton();
  if (lastStatus[14] != 'X') {
    regions[35] = {x + 156, y + 315, x + 208, y + 460};
    lastStatus[35] = ReadOkButton35();
  }
  lastStatus[33] = ReadOkButton33();
}

void GameScreen::CaptureButtonImages(const std::string& status) {
  DisplayPictures& pictures = DisplayBitmaps();
  for (int position = 30; position <= 37; ++position) {
    Image& slot = pictures[DisplayPictures::kCapturedSlotOffset + position];
    if (status[position] == 'X' && slot.IsEmpty()) {
      slot = toolkit.CaptureRegion(window, regions[position]);
    }
  }
}
