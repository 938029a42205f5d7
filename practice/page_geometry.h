#pragma once

#include "platform/geometry.h"

// Where the practice site puts things. The page is 848 x 600 at the default zoom; every element
// of a screen is placed relative to that screen's anchor ornament, so that a shifted page moves
// everything together. Offsets are chosen so that each element lies inside the rectangle in
// which the assistant looks for it and its whole click rectangle lands on the element.
namespace practice {

constexpr int kPageWidth = 848;
constexpr int kPageHeight = 600;

// --- The card table (and its darkened copy behind the game-over dialog).
constexpr Point kTableAnchor = {192, 120};  // centre of the corner ornament, page coordinates
constexpr int kOrnamentSize = 19;

// The start button sits at a fixed place at the top left of the page.
constexpr Point kStartButtonTopLeft = {12, 22};
constexpr int kStartButtonWidth = 90;
constexpr int kStartButtonHeight = 30;

// Offsets from the anchor (dx, dy).
constexpr Point kRobotsButtonOffset = {-180, 40};  // top-left of the blue button
constexpr Point kSeatsOkOffset = {-150, 80};       // top-left of the orange OK button
constexpr Point kNoticeBarCentre = {-141, 251};    // the orange-red bar of the notice tab
constexpr Point kHandCornerStart = {90, 352};      // corner point of the first of 13 cards
constexpr int kHandCardStep = 38;
constexpr int kRailTop = 404;  // the rail below the hand hides the cards' lower part
constexpr int kRailBottom = 444;
constexpr int kBandTop = 414;  // the own-turn band inside the rail
constexpr int kBandBottom = 430;
constexpr Point kTrickCorner[4] = {{3, 128}, {294, 29}, {580, 126}, {299, 212}};
constexpr Point kOfferNilCentre = {252, 164};
constexpr Point kConfirmCentre = {376, 108};
constexpr Point kFirstBidButtonCentre = {260, 70};  // the lowest number; Nil one step left
constexpr int kBidButtonStep = 31;
constexpr Point kPassCentre = {375, 266};
constexpr Point kHandOkCentre = {376, 255};
constexpr Point kMarkerCentre = {436, 329};
constexpr Point kWonBadgeCentre = {106, 190};  // on the game-over dialog

// --- The game-over dialog over the darkened table (buttons relative to the table's anchor).
constexpr Point kGameOverPlayAgainCentre = {366, 371};
constexpr Point kGameOverOkCentre = {440, 440};

// --- The results page: a teal panel whose rounded top-left corner is the anchor.
constexpr Point kResultsAnchor = {160, 70};
constexpr Point kResultsBadgeCentre = {17, 37};
constexpr Point kResultsOk33Centre = {109, 178};
constexpr Point kResultsPlayAgainCentre = {276, 220};
constexpr Point kResultsOk35Centre = {182, 390};

// --- The lobby page: the home icon in the slate bar at the right edge is the anchor.
constexpr Point kHomeIconCentre = {823, 51};
constexpr int kHomeIconReach = 11;                  // the icon spans the centre +- this
constexpr Point kContinueCentre = {-393, 369};      // from the home icon
constexpr Point kContinueGameCentre = {-402, 100};  // centre of the whole button

// Colours the assistant tests.
constexpr Colour kBandLit = Rgb(247, 234, 204);
constexpr Colour kTurnRing = Rgb(126, 108, 158);
constexpr Colour kWonBadge = Rgb(239, 245, 245);
constexpr Colour kMarkerInk = Rgb(213, 209, 197);

}  // namespace practice
