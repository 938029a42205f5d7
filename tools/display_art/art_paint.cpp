/*
 * Drawing helpers for display art. Blank gives a clear canvas, and Stamp paints '#' rows. Caption
 * centres bitmap_text in a box, and SmallCaption centres a five-row micro font. Button paints a
 * rounded rim and then a gradient face inset one pixel, masked to the rim's rounding.
 */
#include "art_paint.h"

#include <cstring>

#include "platform/bitmap_text.h"
#include "practice/paint.h"

namespace display_art {

Image Blank(int width, int height) {
  return Image(width, height, kClear);
}

// Only '#' pixels are painted, so other pixels keep what lies beneath; pixels outside the image
// are skipped, so art may hang over the edge.
void Stamp(Image& image, int x, int y, std::initializer_list<std::string_view> rows, Colour ink) {
  int row = 0;
  for (std::string_view line : rows) {
    for (std::size_t col = 0; col < line.size(); ++col) {
      const int px = x + static_cast<int>(col);
      if (line[col] == '#' && image.Contains(px, y + row)) image.SetPixel(px, y + row, ink);
    }
    ++row;
  }
}

void Caption(Image& image, Rect box, std::string_view text, Colour ink, bool bold) {
  const bitmap_text::Metrics m = bitmap_text::Measure(text, 1, bold);
  const int capHeight = 7;
  // Boxes are inclusive, hence the + 1: a box from 0 to 19 with text 11 wide gives x = (0 + 19 + 1
  // - 11) / 2 = 4.
  const int x = (box.left + box.right + 1 - m.width) / 2;
  // Centres a fixed cap height of 7 rather than a measured height.
  const int y = (box.top + box.bottom + 1 - capHeight) / 2;
  bitmap_text::Draw(image, x, y, text, 1, bold, ink,
                    Rect{0, 0, image.Width() - 1, image.Height() - 1});
}

namespace {

struct SmallGlyph {
  char c;
  const char* rows[5];
};

constexpr SmallGlyph kSmall[] = {
    {'A', {".#.", "#.#", "###", "#.#", "#.#"}},
    {'E', {"###", "#..", "##.", "#..", "###"}},
    {'G', {".##", "#..", "#.#", "#.#", ".##"}},
    {'M', {"#...#", "##.##", "#.#.#", "#...#", "#...#"}},
    {'R', {"##.", "#.#", "##.", "#.#", "#.#"}},
    {'S', {".##", "#..", ".#.", "..#", "##."}},
    {'T', {"###", ".#.", ".#.", ".#.", ".#."}},
    {' ', {"..", "..", "..", "..", ".."}},
};

const SmallGlyph* SmallGlyphOf(char c) {
  for (const SmallGlyph& g : kSmall)
    if (g.c == c) return &g;
  // Characters missing from the table fall back to the last entry, the two-pixel blank, so they
  // print as a space.
  return &kSmall[sizeof(kSmall) / sizeof(kSmall[0]) - 1];
}

int SmallWidth(const SmallGlyph& g) {
  return static_cast<int>(std::strlen(g.rows[0]));
}

}  // namespace

void SmallCaption(Image& image, Rect box, std::string_view text, Colour ink) {
  // Starting at -1 drops the trailing gap: "TE" gives -1 + 4 + 4 = 7.
  int width = -1;
  for (char c : text) width += SmallWidth(*SmallGlyphOf(c)) + 1;
  int x = (box.left + box.right + 1 - width) / 2;
  // 5 is the micro font's row count.
  const int y = (box.top + box.bottom + 1 - 5) / 2;
  for (char c : text) {
    const SmallGlyph& g = *SmallGlyphOf(c);
    Stamp(image, x, y, {g.rows[0], g.rows[1], g.rows[2], g.rows[3], g.rows[4]}, ink);
    x += SmallWidth(g) + 1;
  }
}

void Button(Image& image, Rect box, int radius, Colour rim, Colour top, Colour bottom) {
  practice::FillRoundedRect(image, box, radius, rim);
  const Rect face = practice::Grow(box, -1);
  Image fill(face.right - face.left + 1, face.bottom - face.top + 1);
  practice::FillVerticalGradient(fill, Rect{0, 0, fill.Width() - 1, fill.Height() - 1}, top,
                                 bottom);
  // The face follows the rim's rounding one pixel in.
  Image shape = Blank(fill.Width(), fill.Height());
  practice::FillRoundedRect(shape, Rect{0, 0, fill.Width() - 1, fill.Height() - 1},
                            radius > 0 ? radius - 1 : 0, kBlack);
  for (int y = 0; y < fill.Height(); ++y) {
    for (int x = 0; x < fill.Width(); ++x) {
      // Pixels outside the mask keep the rim colour painted first.
      if (shape.PixelAt(x, y) != kBlack) continue;
      Colour c = fill.PixelAt(x, y);
      if (y == 0) c = practice::Blend(c, Rgb(255, 255, 255), 1, 2);  // light catches the top
      // A fill that equals kClear is replaced, so the face never takes the canvas's clear colour.
      if (c == kClear) c = kShowWhite;
      image.SetPixel(face.left + x, face.top + y, c);
    }
  }
}

}  // namespace display_art
