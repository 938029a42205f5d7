#pragma once

#include "platform/image.h"

// The practice site's card faces. Cards are placed by their corner point: the point at which the
// reader's corner templates report the card (the centre of the corner template, so the card's
// outer top-left pixel lies a fixed small distance up and left of it).

constexpr Colour kBrightFace = Rgb(247, 234, 204);
constexpr Colour kDimmedFace = Rgb(142, 134, 116);

// The corner point lies this many pixels right of and below the card's outer top-left pixel.
constexpr int kCardCornerInset = 2;

// Size of a whole card face, edge included.
constexpr int kCardWidth = 71;
constexpr int kCardHeight = 96;

// A card of the own hand: only its left part shows when a later card overlaps it, so the rank
// and suit under the corner carry the reading. A dimmed card is one that may not be played now.
void DrawHandCard(Image& page, int cornerX, int cornerY, char rank, char suit, bool dimmed);
// A card lying face up on a trick spot, with the large centre pip.
void DrawTrickCard(Image& page, int cornerX, int cornerY, char rank, char suit);
