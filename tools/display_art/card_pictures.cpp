/*
 * Builds the card pictures (suit and rank glyphs, card faces, a highlight frame, a downward marker
 * and two small red suit icons), and AddCardPictures stores each in the Pictures map under a fixed
 * id. Glyphs are made by stamping '#'/'.' row patterns onto an all-transparent canvas, so every
 * pixel the pattern leaves out stays pure white and is not drawn. Faces are solid 15 x 26 fills
 * with a black outline whose four corner pixels are cleared back to transparent. HighlightFrame
 * reuses Face with a transparent fill, so only its outline and orange ring cover the face drawn
 * beneath.
 */
#include <string_view>
#include <vector>

#include "art_paint.h"
#include "pictures.h"

namespace display_art {
namespace {

constexpr Colour kSuitRed = Rgb(237, 28, 36);
constexpr Colour kRankRed = Rgb(255, 0, 0);
constexpr Colour kVoidRed = Rgb(185, 0, 0);
constexpr Colour kMarkerGreen = Rgb(34, 177, 76);
constexpr Colour kMarkerEdge = Rgb(10, 72, 30);

using Rows = std::initializer_list<std::string_view>;

// Rank glyphs, 2-pixel strokes, ink in columns 0 to 7 so that the part of an overlapped card
// that shows still carries the whole rank.
const Rows kRankRows[13] = {
    {"..###..", ".##.##.", "##...##", "##...##", "##...##", "#######", "#######", "##...##",
     "##...##", "##...##"},  // A
    {"##...##", "##..##.", "##.##..", "####...", "###....", "####...", "##.##..", "##..##.",
     "##...##", "##...##"},  // K
    {".#####.", "##...##", "##...##", "##...##", "##...##", "##...##", "##.#.##", "##..##.",
     ".###.##", "......#"},  // Q
    {"...####", ".....##", ".....##", ".....##", ".....##", ".....##", ".....##", "##...##",
     "##...##", ".#####."},  // J
    {".#..###.", "##.##.##", ".#.##.##", ".#.##.##", ".#.##.##", ".#.##.##", ".#.##.##", ".#.##.##",
     ".#.##.##", "###.###."},  // 10
    {".#####.", "##...##", "##...##", "##...##", ".######", ".....##", ".....##", ".....##",
     "##..##.", ".####.."},  // 9
    {".#####.", "##...##", "##...##", "##...##", ".#####.", "##...##", "##...##", "##...##",
     "##...##", ".#####."},  // 8
    {"#######", ".....##", "....##.", "....##.", "...##..", "...##..", "..##...", "..##...",
     "..##...", "..##..."},  // 7
    {"..####.", ".##....", "##.....", "##.....", "######.", "##...##", "##...##", "##...##",
     "##...##", ".#####."},  // 6
    {"#######", "##.....", "##.....", "######.", ".....##", ".....##", ".....##", ".....##",
     "##...##", ".#####."},  // 5
    {"....##.", "...###.", "..####.", ".##.##.", "##..##.", "#######", "....##.", "....##.",
     "....##.", "....##."},  // 4
    {".#####.", "##...##", ".....##", ".....##", "..####.", ".....##", ".....##", ".....##",
     "##...##", ".#####."},  // 3
    {".#####.", "##...##", ".....##", "....##.", "...##..", "..##...", ".##....", "##.....",
     "##.....", "#######"},  // 2
};

// Both tables follow the order of kRankRows (ace first, two last): entry i of each receives glyph
// i, black or red.
constexpr int kBlackRankIds[13] = {179, 184, 186, 183, 189, 178, 180, 187, 188, 181, 182, 190, 185};
constexpr int kRedRankIds[13] = {208, 213, 218, 212, 215, 207, 209, 219, 214, 210, 211, 216, 217};

// The four suit shapes are 8 x 8 and are stamped at (0, 0) into 9 x 9 canvases, so the last column
// and row stay transparent.
const Rows kClub = {"...##...", "..####..", "..####..", "##.##.##",
                    "########", "##.##.##", "...##...", "..####.."};
const Rows kSpade = {"...##...", "..####..", ".######.", "########",
                     "########", ".######.", "...##...", "..####.."};
const Rows kDiamond = {"...##...", "..####..", ".######.", "########",
                       "########", ".######.", "..####..", "...##..."};
const Rows kHeart = {".##..##.", "########", "########", "########",
                     ".######.", ".######.", "..####..", "...##..."};
// These are 7 wide and stamped at (1, 1) in a 9 x 9 canvas, leaving one transparent column on each
// side; the 7-row diamond is centred vertically too.
const Rows kSmallHeart = {".##.##.", "#######", "#######", ".#####.", "..###..", "...#..."};
const Rows kSmallDiamond = {"...#...", "..###..", ".#####.", "#######",
                            ".#####.", "..###..", "...#..."};

// Only the '#' cells take the ink; everything else keeps the transparent white from Blank.
Image Glyph(int width, int height, int x, int y, Rows rows, Colour ink) {
  Image image = Blank(width, height);
  Stamp(image, x, y, rows, ink);
  return image;
}

// A triangle pointing down, tip at column 11 of row 13, with a dark edge.
Image Marker() {
  Image image = Blank(23, 23);
  // The half-width shrinks from 11 at row 0 to 0 at row 13, and the +6 rounds the division by 13
  // to nearest: row 0 gives 149/13 = 11 (columns 0 to 22), row 7 gives 72/13 = 5 (columns 6 to
  // 16), row 13 gives 0 (column 11 only). Rows 14 to 22 stay transparent.
  for (int row = 0; row <= 13; ++row) {
    const int half = (11 * (13 - row) + 6) / 13;
    for (int x = 11 - half; x <= 11 + half; ++x) {
      // The half-width drops by at most one pixel per row, so marking each row's two end pixels
      // gives connected slanted edges.
      const bool edge = row == 0 || x == 11 - half || x == 11 + half || row == 13;
      image.SetPixel(x, row, edge ? kMarkerEdge : kMarkerGreen);
    }
  }
  return image;
}

// A card face: one-pixel black outline with the corners cut, the fill inside.
Image Face(Colour fill) {
  Image image(15, 26, fill);
  for (int x = 0; x < 15; ++x) {
    image.SetPixel(x, 0, kBlack);
    image.SetPixel(x, 25, kBlack);
  }
  for (int y = 0; y < 26; ++y) {
    image.SetPixel(0, y, kBlack);
    image.SetPixel(14, y, kBlack);
  }
  // Clearing the four outline corners to pure white makes them transparent, which is what cuts the
  // corners.
  for (Point corner : {Point{0, 0}, Point{14, 0}, Point{0, 25}, Point{14, 25}}) {
    image.SetPixel(corner.x, corner.y, kClear);
  }
  return image;
}

// The outline and an orange frame just inside it; the rest lets the face under it show.
Image HighlightFrame() {
  // The ring runs along rows 1 and 24 and columns 1 and 13; everything inside it stays
  // transparent.
  Image image = Face(kClear);
  const Colour orange = Rgb(255, 194, 14);
  for (int x = 1; x < 14; ++x) {
    image.SetPixel(x, 1, orange);
    image.SetPixel(x, 24, orange);
  }
  for (int y = 1; y < 25; ++y) {
    image.SetPixel(1, y, orange);
    image.SetPixel(13, y, orange);
  }
  return image;
}

}  // namespace

// Assigning by id overwrites any picture already stored under the same id.
void AddCardPictures(Pictures& out) {
  out[158] = Marker();
  out[197] = Glyph(9, 9, 0, 0, kClub, kBlack);
  out[196] = Glyph(9, 9, 0, 0, kSpade, kBlack);
  out[198] = Glyph(9, 9, 0, 0, kDiamond, kSuitRed);
  out[199] = Glyph(9, 9, 0, 0, kHeart, kSuitRed);
  // Each rank glyph (7 or 8 wide, 10 tall) sits at the top-left of an 11 x 12 canvas, once in
  // black and once in red.
  for (int i = 0; i < 13; ++i) {
    out[kBlackRankIds[i]] = Glyph(11, 12, 0, 0, kRankRows[i], kBlack);
    out[kRedRankIds[i]] = Glyph(11, 12, 0, 0, kRankRows[i], kRankRed);
  }
  // Uses kShowWhite because a pure-white face would be drawn as transparent.
  out[191] = Face(kShowWhite);
  out[201] = Face(Rgb(255, 194, 14));
  out[280] = HighlightFrame();
  out[244] = Face(Rgb(0, 183, 239));
  out[278] = Face(Rgb(34, 177, 76));
  out[275] = Face(Rgb(127, 127, 127));
  out[272] = Glyph(9, 9, 1, 1, kSmallHeart, kVoidRed);
  out[273] = Glyph(9, 9, 1, 1, kSmallDiamond, kVoidRed);
}

}  // namespace display_art
