#pragma once

#include <array>

#include "model/game_state.h"
#include "platform/geometry.h"

// The deck picture of the card-table display: 4 rows of 13 cells, one suit per row in the
// deck's own order. The display draws card j in its cell and the main window maps clicks on
// the cells back to the cards, so both take the geometry from here.
namespace deck_cells {

constexpr int kColumns = 13;
constexpr int kCellWidth = 11;   // cards overlap: only the last of a row shows whole
constexpr int kCellHeight = 26;  // a card face's height
// The glyph point of cell (0, 0) in the display's own coordinates.
constexpr Point kOrigin = {2, 8};
// The display's top-left corner in the main window's client area.
constexpr Point kDisplayInWindow = {8, 11};

// The glyph point of the cell in row r, column c, in display coordinates.
constexpr Point GlyphPoint(int row, int column) {
  return Point{kOrigin.x + kCellWidth * column, kOrigin.y + kCellHeight * row};
}

// The visible strip of the face in cell (row, column), in the main window's client
// coordinates, all four edges inclusive: the face starts 2 pixels up and left of the glyph.
constexpr Rect CellInWindow(int row, int column) {
  const Point p = GlyphPoint(row, column);
  const int left = kDisplayInWindow.x + p.x - 2;
  const int top = kDisplayInWindow.y + p.y - 2;
  return Rect{left, top, left + kCellWidth - 1, top + kCellHeight - 1};
}

// The column that deck card j takes. With collapse the cards still in the deck close up to the
// left: the column is the number of cards before j in its row that are not unknown.
inline int ColumnOf(const std::array<CCard, kDeckSize>& deck, int j, bool collapse) {
  if (!collapse) return j % kColumns;
  int column = 0;
  for (int i = j - j % kColumns; i < j; ++i) column += deck[i].IsUnknown() ? 0 : 1;
  return column;
}

// The deck card shown in cell (row, column), or -1 when the cell shows none (with collapse,
// a row holds fewer cards than the column).
inline int CardInCell(const std::array<CCard, kDeckSize>& deck, int row, int column,
                      bool collapse) {
  const int first = kColumns * row;
  if (!collapse) return first + column;
  int remaining = column;
  for (int i = first; i < first + kColumns; ++i) {
    if (deck[i].IsUnknown()) continue;
    if (remaining-- == 0) return i;
  }
  return -1;
}

}  // namespace deck_cells
