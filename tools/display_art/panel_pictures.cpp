/*
 * Builds the grey panels of the card display, a count box, the void bar, and the deck, hand and
 * last-trick panels, and AddPanelPictures stores them by id. Every panel except the count box is a
 * Button drawn with panel colours, which leaves its rounded corners transparent; lettering is
 * added through bitmap_text or Caption.
 */
#include <string_view>

#include "art_paint.h"
#include "pictures.h"
#include "platform/bitmap_text.h"
#include "practice/paint.h"

namespace display_art {
namespace {

constexpr Colour kPanel = Rgb(214, 217, 222);
constexpr Colour kPanelEdge = Rgb(116, 124, 136);
constexpr Colour kPanelShade = Rgb(196, 200, 207);
constexpr Colour kLettering = Rgb(150, 156, 166);

// A grey panel: rounded edge, a slightly darker lower half so it reads as a surface.
Image Panel(int width, int height) {
  Image image = Blank(width, height);
  Button(image, Whole(image), 3, kPanelEdge, kPanel, kPanelShade);
  return image;
}

// Draws the text at the given scale, clipped to the whole picture.
void Lettering(Image& image, int x, int y, std::string_view text, int scale, Colour ink) {
  bitmap_text::Draw(image, x, y, text, scale, false, ink, Whole(image));
}

// Unlike the panels, the count box is opaque, with no transparent corners.
Image CountBox() {
  Image image(20, 20, Rgb(226, 228, 232));
  practice::FrameRect(image, Whole(image), 1, kBlack);
  return image;
}

// The bar under the deck: "out", "of", "suit" with arrows at the three other seats.
Image VoidBar() {
  Image image = Panel(147, 16);
  // Arrows stamped at x = 6, 77 and 136 point left, up and right, and the words sit between them
  // at fixed x positions.
  Stamp(image, 6, 4, {"...#", "..##", ".###", "####", ".###", "..##", "...#"}, kLettering);
  Lettering(image, 14, 4, "out", 1, kLettering);
  Lettering(image, 62, 4, "of", 1, kLettering);
  Stamp(image, 77, 4, {"...#...", "..###..", ".#####.", "#######", "..###..", "..###..", "..###.."},
        kLettering);
  Lettering(image, 110, 4, "suit", 1, kLettering);
  Stamp(image, 136, 4, {"#...", "##..", "###.", "####", "###.", "##..", "#..."}, kLettering);
  return image;
}

Image DeckPanel() {
  Image image = Panel(147, 104);
  const bitmap_text::Metrics m = bitmap_text::Measure("DECK", 3, false);
  // Centred horizontally from the measured width: a width of w gives x = (147 - w) / 2, and y =
  // (104 - 21) / 2 = 41.
  Lettering(image, (147 - m.width) / 2, (104 - 21) / 2, "DECK", 3, kLettering);
  return image;
}

Image HandPanel() {
  Image image = Panel(147, 26);
  Caption(image, Whole(image), "Your Cards", kLettering);
  return image;
}

Image LastTrickPanel() {
  Image image = Panel(45, 52);
  // Each word is centred in its own box, so the two lines stack, one above the other.
  Caption(image, Rect{0, 10, 44, 22}, "Last", kLettering);
  Caption(image, Rect{0, 28, 44, 40}, "Trick", kLettering);
  return image;
}

}  // namespace

void AddPanelPictures(Pictures& out) {
  out[200] = CountBox();
  out[205] = VoidBar();
  out[202] = DeckPanel();
  out[203] = HandPanel();
  out[204] = LastTrickPanel();
}

}  // namespace display_art
