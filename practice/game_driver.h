#pragma once

#include <functional>

#include "practice/spades_game.h"

// Plays the user's seat through the game's own calls with a plain legal-move player, for the
// template cutter and the tests that need the table in a given state.
namespace practice {

struct UserChoices {
  bool takeBlindNil = false;  // bid blind nil whenever it is offered
  bool bidNil = false;        // bid nil whenever the panel offers it
};

// One action of the user's seat if it has one now.
void StepUser(SpadesGame& game, const UserChoices& choices);
// Steps the user and moves the clock by 100 ms until done answers true; false when it never did.
bool PlayUntil(SpadesGame& game, const std::function<bool(const SpadesGame&)>& done,
               const UserChoices& choices, int maxSteps = 100000);

}  // namespace practice
