/*
 * Draws one card face onto a page image: the face colour, a one-pixel black edge, the rank and
 * suit glyphs from the art table, and a centre pip at twice glyph size. DrawHandCard and
 * DrawTrickCard both go through DrawCard, which differs between them only in glyph style and the
 * corner pixel; trick cards are never dimmed. Every position is measured from the corner point, so
 * the outer top-left pixel lies kCardCornerInset up and left of it.
 */
#include "practice/faces/card_faces.h"

#include <cstring>

#include "practice/faces/card_art_data.h"

namespace {

constexpr Colour kBlack = Rgb(0, 0, 0);
constexpr Colour kRedInk = Rgb(172, 15, 16);
constexpr Colour kDimmedRedInk = Rgb(98, 9, 9);

// Glyph places from the corner point, inside the reader's rank and suit rectangles.
constexpr int kRankLeft = 4;
constexpr int kTenLeft = 3;  // the 10 needs a little more room
constexpr int kRankTop = 1;
constexpr int kSuitLeft = 4;
constexpr int kSuitTop = 22;
// Centre of the large pip, from the corner point, and its scale.
constexpr int kPipCentreX = 36;
constexpr int kPipCentreY = 50;
constexpr int kPipScale = 2;

// Linear search of the art table; the first entry with the same style and character wins, and
// nullptr comes back when none matches.
const CardGlyphArt* FindArt(CardGlyphStyle style, char character) {
  for (int i = 0; i < kCardGlyphArtCount; ++i) {
    if (kCardGlyphArt[i].style == style && kCardGlyphArt[i].character == character) {
      return &kCardGlyphArt[i];
    }
  }
  return nullptr;
}

// Nearest-neighbour scaling: output pixel (x, y) reads source pixel (x / scale, y / scale), so at
// scale 2 each source pixel covers a 2 x 2 block. Only '#' pixels are inked, '.' leaves the page
// untouched, and pixels outside the page are skipped.
void DrawArt(Image& page, const CardGlyphArt& art, int left, int top, Colour ink, int scale) {
  for (int y = 0; y < art.height * scale; ++y) {
    for (int x = 0; x < art.width * scale; ++x) {
      if (art.pixels[(y / scale) * art.width + x / scale] != '#') continue;
      if (page.Contains(left + x, top + y)) page.SetPixel(left + x, top + y, ink);
    }
  }
}

bool IsRedSuit(char suit) {
  return suit == 'H' || suit == 'D';
}

void DrawCard(Image& page, int cornerX, int cornerY, char rank, char suit, bool dimmed,
              CardGlyphStyle style) {
  // Example: corner point (90, 352) gives an outer rectangle from (88, 350) to (158, 445), which
  // is 71 x 96.
  const int left = cornerX - kCardCornerInset;
  const int top = cornerY - kCardCornerInset;
  const int right = left + kCardWidth - 1;
  const int bottom = top + kCardHeight - 1;
  // The face is filled first, then the four edges are drawn over it.
  page.FillRect({left, top, right, bottom}, dimmed ? kDimmedFace : kBrightFace);
  page.FillRect({left, top, right, top}, kBlack);
  page.FillRect({left, bottom, right, bottom}, kBlack);
  page.FillRect({left, top, left, bottom}, kBlack);
  page.FillRect({right, top, right, bottom}, kBlack);
  // Hand cards have the slightly rounded corner of the site's hand; trick cards a square one.
  if (style == CardGlyphStyle::kHand) page.FillRect({left + 1, top + 1, left + 1, top + 1}, kBlack);

  // Black suits are always plain black; dimming darkens only the red ink.
  const Colour ink = !IsRedSuit(suit) ? kBlack : dimmed ? kDimmedRedInk : kRedInk;
  // A 10 is built from two glyphs, '1' then 'T'. If the '1' art were 3 wide, the zero would start
  // at cornerX + 3 + 3 + 1 = cornerX + 7.
  if (rank == 'T') {
    // A printed 10: the narrow one, one blank column, then the zero.
    const CardGlyphArt* one = FindArt(style, '1');
    const CardGlyphArt* zero = FindArt(style, 'T');
    DrawArt(page, *one, cornerX + kTenLeft, cornerY + kRankTop, ink, 1);
    DrawArt(page, *zero, cornerX + kTenLeft + one->width + 1, cornerY + kRankTop, ink, 1);
  } else if (rank != '\0' && std::strchr("23456789JQKA", rank) != nullptr) {
    DrawArt(page, *FindArt(style, rank), cornerX + kRankLeft, cornerY + kRankTop, ink, 1);
  }

  // A missing or unknown suit ends the drawing here, so neither the corner suit nor the pip is
  // drawn.
  if (suit == '\0' || std::strchr("CDHS", suit) == nullptr) return;
  DrawArt(page, *FindArt(style, suit), cornerX + kSuitLeft, cornerY + kSuitTop, ink, 1);
  // The pip always uses hand-style art, at kPipScale, with its top-left set to the centre minus
  // half the scaled size. A 9 x 10 glyph becomes 18 x 20 and starts at (cornerX + 27, cornerY +
  // 40).
  const CardGlyphArt& pip = *FindArt(CardGlyphStyle::kHand, suit);
  DrawArt(page, pip, cornerX + kPipCentreX - pip.width * kPipScale / 2,
          cornerY + kPipCentreY - pip.height * kPipScale / 2, ink, kPipScale);
}

}  // namespace

void DrawHandCard(Image& page, int cornerX, int cornerY, char rank, char suit, bool dimmed) {
  DrawCard(page, cornerX, cornerY, rank, suit, dimmed, CardGlyphStyle::kHand);
}

void DrawTrickCard(Image& page, int cornerX, int cornerY, char rank, char suit) {
  DrawCard(page, cornerX, cornerY, rank, suit, false, CardGlyphStyle::kTrick);
}
