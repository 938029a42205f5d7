#include <string>
#include <string_view>

#include "art_paint.h"
#include "pictures.h"
#include "platform/bitmap_text.h"
#include "practice/paint.h"

namespace display_art {
namespace {

constexpr int kWidth = 227;
constexpr int kHeight = 503;
// The display control's top-left corner on the skin; its pictures sit at these offsets.
constexpr Point kDisplay = {8, 11};

constexpr Colour kFrameTop = Rgb(54, 72, 96);
constexpr Colour kFrameBottom = Rgb(28, 38, 54);
constexpr Colour kFeltTop = Rgb(28, 104, 66);
constexpr Colour kFeltBottom = Rgb(18, 76, 48);
constexpr Colour kFeltEdge = Rgb(12, 46, 30);
constexpr Colour kCell = Rgb(34, 116, 76);
constexpr Colour kCellNumber = Rgb(84, 160, 118);
constexpr Colour kTab = Rgb(82, 110, 140);
constexpr Colour kTabInk = Rgb(230, 236, 244);
constexpr Colour kStripYellow = Rgb(255, 242, 168);
constexpr Colour kStripEdge = Rgb(172, 150, 70);

// Draws a picture with its white pixels left out, as the display draws its pictures.
void Put(Image& skin, const Image& picture, int x, int y) {
  for (int py = 0; py < picture.Height(); ++py) {
    for (int px = 0; px < picture.Width(); ++px) {
      const Colour c = picture.PixelAt(px, py);
      if (c != kClear && skin.Contains(x + px, y + py)) skin.SetPixel(x + px, y + py, c);
    }
  }
}

void PutInDisplay(Image& skin, const Image& picture, int x, int y) {
  Put(skin, picture, kDisplay.x + x, kDisplay.y + y);
}

// A tab with a word on it, sitting on the panel below it.
void Tab(Image& skin, int x, int bottom, std::string_view word) {
  const bitmap_text::Metrics m = bitmap_text::Measure(word, 1, false);
  const Rect tab{x, bottom - 10, x + m.width + 9, bottom + 3};
  practice::FillRoundedRect(skin, tab, 3, kTab);
  bitmap_text::Draw(skin, x + 5, bottom - 8, word, 1, false, kTabInk,
                    Rect{0, 0, kWidth - 1, bottom});
}

void Felt(Image& skin, Rect area) {
  practice::FillRoundedRect(skin, area, 5, kFeltEdge);
  Image felt(area.right - area.left - 1, area.bottom - area.top - 1);
  practice::FillVerticalGradient(felt, Rect{0, 0, felt.Width() - 1, felt.Height() - 1}, kFeltTop,
                                 kFeltBottom);
  Image shape = Blank(felt.Width(), felt.Height());
  practice::FillRoundedRect(shape, Rect{0, 0, felt.Width() - 1, felt.Height() - 1}, 4, kBlack);
  for (int y = 0; y < felt.Height(); ++y)
    for (int x = 0; x < felt.Width(); ++x)
      if (shape.PixelAt(x, y) == kBlack)
        skin.SetPixel(area.left + 1 + x, area.top + 1 + y, felt.PixelAt(x, y));
}

// The card table: deck, void bar, hand, last trick and the cross of trick counts, where the
// display draws over them.
void CardTable(Image& skin, const Pictures& panels) {
  PutInDisplay(skin, panels.at(202), 0, 6);    // deck, under the faces at rows 6 to 109
  PutInDisplay(skin, panels.at(205), 0, 116);  // void bar, icons at row 120
  PutInDisplay(skin, panels.at(203), 0, 140);  // hand, faces at rows 140 to 165
  PutInDisplay(skin, panels.at(204), 160, 5);  // last trick, faces at (160, 5) to (205, 56)
  for (Point box : {Point{154, 80}, Point{172, 61}, Point{190, 80}, Point{172, 99}}) {
    PutInDisplay(skin, panels.at(200), box.x, box.y);
  }
}

// Twelve cells of four cards each, four to a row, with the trick's number in the free corner.
void TrickHistory(Image& skin) {
  for (int t = 0; t < 12; ++t) {
    const int left = kDisplay.x + 53 * (t % 4);
    const int top = kDisplay.y + 175 + 55 * (t / 4);
    practice::FillRoundedRect(skin, Rect{left, top, left + 48, top + 51}, 4, kCell);
    bitmap_text::Draw(skin, left + 2, top + 2, std::to_string(t + 1), 1, false, kCellNumber,
                      Rect{0, 0, kWidth - 1, kHeight - 1});
  }
}

// Behind text slots 2 to 4: white for the two counts, yellow below.
void StatsStrip(Image& skin) {
  const Rect strip{5, 367, 221, 400};
  practice::FillRoundedRect(skin, strip, 3, kStripEdge);
  skin.FillRect(Rect{6, 368, 220, 383}, Rgb(255, 255, 255));
  skin.FillRect(Rect{6, 384, 220, 399}, kStripYellow);
  Tab(skin, 10, 366, "stats");
}

// Four recessed wells where the picture buttons sit.
void ButtonPanel(Image& skin) {
  practice::FillRoundedRect(skin, Rect{4, 404, 222, 478}, 5, Rgb(22, 30, 44));
  practice::FillRoundedRect(skin, Rect{5, 405, 221, 477}, 4, Rgb(40, 54, 74));
  for (Point well : {Point{11, 409}, Point{122, 409}, Point{11, 443}, Point{122, 443}}) {
    const Rect r = practice::RectAt(well.x, well.y, 94, 30);
    const Rect outer = practice::Grow(r, 1);
    skin.FillRect(outer, Rgb(16, 22, 32));  // shadow
    skin.FillRect(Rect{outer.left, outer.bottom, outer.right, outer.bottom}, Rgb(78, 98, 124));
    skin.FillRect(Rect{outer.right, outer.top + 1, outer.right, outer.bottom}, Rgb(78, 98, 124));
    skin.FillRect(r, Rgb(24, 34, 48));
  }
}

// Behind text slots 0 and 1.
void BottomStrip(Image& skin) {
  practice::FillRoundedRect(skin, Rect{4, 480, 222, 499}, 3, kStripEdge);
  practice::FillRoundedRect(skin, Rect{5, 481, 221, 498}, 2, kStripYellow);
  skin.FillRect(Rect{160, 482, 160, 497}, kStripEdge);  // between the activity and the clock
}

}  // namespace

void AddSkin(const Pictures& panels, Pictures& out) {
  Image skin(kWidth, kHeight);
  practice::FillVerticalGradient(skin, Rect{0, 0, kWidth - 1, kHeight - 1}, kFrameTop,
                                 kFrameBottom);
  Felt(skin, Rect{4, 11, 222, 362});
  Tab(skin, 10, 10, "display");
  CardTable(skin, panels);
  TrickHistory(skin);
  StatsStrip(skin);
  ButtonPanel(skin);
  BottomStrip(skin);
  out[156] = std::move(skin);
}

}  // namespace display_art
