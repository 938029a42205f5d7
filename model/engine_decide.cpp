/*
 * Turns one status reading into at most one region to click. It first drops an unreliable trick
 * table, rebuilds unseenCards as the deck table minus the held cards, and updates the trick
 * record. It then checks status positions in a fixed priority: dialogs, then the start, replay and
 * position-40 buttons, then the bid panel, robot, exchange and own turn. ShouldWait spaces out
 * automatic plays with a counter kept in the game state.
 */
#include "model/engine.h"

namespace {

constexpr int kStartButton = 13;
constexpr int kPlayAgainButton = 14;
constexpr int kOwnTurn = 15;
constexpr int kPassButton = 16;
constexpr int kRobotButton = 24;
constexpr int kFirstDialogButton = 30;
constexpr int kLastDialogButton = 37;
constexpr int kPosition40 = 40;
constexpr int kBidPanel = 41;

// A status string shorter than expected simply shows nothing at the missing positions.
bool Shows(const std::string& status, int position) {
  return position < static_cast<int>(status.size()) && status[position] == 'X';
}

}  // namespace

Engine::Engine(GameState& gameState, const SettingsValues& settingsValues, const RunFlags& runFlags)
    : state(gameState), settings(settingsValues), flags(runFlags) {
  // Trick counts are zeroed when the engine is built.
  state.tricksWon.fill(0);
}

RegionList Engine::Decide(const std::string& status) {
  // A slot where a card was seen but not read makes the whole table unreliable.
  for (const CCard& card : state.trickCards) {
    if (card.seen && card.IsUnknown()) {
      for (CCard& slot : state.trickCards) slot.Clear();
      break;
    }
  }

  // The deck table is copied afresh each reading; a held card blanks only its first match.
  state.unseenCards = state.deckCards;
  for (CCard& card : state.unseenCards) {
    for (const CCard& held : state.handCards) {
      if (card.SameCard(held)) {
        card.Clear();
        break;
      }
    }
  }
  UpdateTrick();

  // Dialog buttons outrank everything, and the lowest shown position among them wins.
  for (int position = kFirstDialogButton; position <= kLastDialogButton; ++position) {
    if (Shows(status, position)) return {position};
  }
  for (int position : {kStartButton, kPlayAgainButton, kPosition40}) {
    if (Shows(status, position)) return {position};
  }
  if (Shows(status, kBidPanel)) {
    DecideBid();
    return {kBidPanel};
  }
  if (Shows(status, kRobotButton) && settings.Robot) return {kRobotButton};
  if (Shows(status, kPassButton)) {
    // One card per decision: 13 and 12 cards still choose, 11 means both are chosen.
    if (HandCount() <= 11) return {kPassButton};
    if (ShouldWait()) return {};
    return ChooseExchangeCard();
  }
  if (Shows(status, kOwnTurn) && HandCount() > 0) {
    if (ShouldWait()) return {};
    return {ChooseCard()};
  }
  return {};
}

bool Engine::ShouldWait() {
  // No pacing without auto-play, while a play hint is active, or with one card or none held.
  if (!flags.autoPlayOn || flags.playHintActive || HandCount() <= 1) return false;
  // With PlaySpeed 3 and the counter at 1, two readings wait and the third plays, resetting the
  // counter to 1.
  if (state.paceCounter >= settings.PlaySpeed) {
    state.paceCounter = 1;
    return false;
  }
  ++state.paceCounter;
  return true;
}
