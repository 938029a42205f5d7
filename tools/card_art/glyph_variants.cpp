/*
 * Works on glyphs held as rows of '#' and '.'. RowRuns encodes a glyph the way the reader's table
 * stores it, and FitsTable checks the table's limits. Renderings builds distinct bold, taller,
 * shorter, wider and narrower variants that pass that check, reusing the row operations on the
 * transposed glyph for width changes. MakesFalseCorner pads the glyph with blank face and searches
 * it for the 4 x 4 or 5 x 5 corner pattern.
 */
#include "glyph_variants.h"

#include <algorithm>
#include <cstdlib>

std::vector<std::int32_t> RowRuns(const Pixels& glyph) {
  std::vector<std::int32_t> code;
  for (const std::string& row : glyph) {
    // Framing each row with a blank pixel on both sides makes it start and end with background.
    // For example, "#.#" framed as ".#.#." encodes 1, 1, 1, 1, 1 and then 0.
    const std::string framed = "." + row + ".";
    char kind = '.';
    int length = 0;
    for (char pixel : framed) {
      if (pixel == kind) {
        ++length;
        continue;
      }
      code.push_back(length);
      kind = pixel;
      length = 1;
    }
    code.push_back(length);
    // The 0 ends each row; real runs are never 0, so it cannot be mistaken for one.
    code.push_back(0);
  }
  return code;
}

int TableEntries(const Pixels& glyph) {
  // The extra entry is the character code.
  return static_cast<int>(RowRuns(glyph).size()) + 1;
}

bool FitsTable(const Pixels& glyph) {
  const int rows = static_cast<int>(glyph.size());
  // The row count is checked first, so glyph[0] exists. The width includes the two framing
  // columns, so drawn rows must be 4 to 13 pixels.
  if (rows < 10 || rows > 17) return false;
  const int width = static_cast<int>(glyph[0].size()) + 2;
  if (width < 6 || width > 15) return false;
  // The first row, the last row and every column must hold ink, matching how the reader crops.
  if (glyph.front().find('#') == std::string::npos) return false;
  if (glyph.back().find('#') == std::string::npos) return false;
  for (std::size_t x = 0; x < glyph[0].size(); ++x) {
    bool inked = std::any_of(glyph.begin(), glyph.end(),
                             [x](const std::string& row) { return row[x] == '#'; });
    if (!inked) return false;
  }
  for (std::int32_t run : RowRuns(glyph)) {
    // A fully inked 13-pixel row is one run of 13 and passes.
    if (run > 13) return false;
  }
  return true;
}

Pixels Bold(const Pixels& glyph) {
  Pixels out;
  for (const std::string& row : glyph) {
    // Each inked pixel also inks its right neighbour, and the row gains a column so the shift
    // stays inside: "#.#" becomes "####".
    std::string wider = row + ".";
    for (std::size_t x = 1; x < wider.size(); ++x) {
      if (row[x - 1] == '#') wider[x] = '#';
    }
    out.push_back(wider);
  }
  return out;
}

namespace {

Pixels Transposed(const Pixels& glyph) {
  // Every row is taken to be as long as the first.
  Pixels out(glyph[0].size(), std::string(glyph.size(), '.'));
  for (std::size_t y = 0; y < glyph.size(); ++y) {
    for (std::size_t x = 0; x < glyph[y].size(); ++x) out[x][y] = glyph[y][x];
  }
  return out;
}

// The row pair (i, i + 1) of equal rows nearest the middle; -1 when there is none.
int RepeatedRowNearMiddle(const Pixels& glyph) {
  const int middle = static_cast<int>(glyph.size()) / 2;
  int best = -1;
  for (int i = 0; i + 1 < static_cast<int>(glyph.size()); ++i) {
    if (glyph[i] != glyph[i + 1]) continue;
    // On a tie the earlier pair is kept, since only a strictly closer pair replaces best.
    if (best < 0 || std::abs(i - middle) < std::abs(best - middle)) best = i;
  }
  return best;
}

// A straight stretch grows by one row (taller) or loses one (shorter).
Pixels Taller(const Pixels& glyph) {
  int i = RepeatedRowNearMiddle(glyph);
  // With no repeated pair, Taller duplicates the middle row, while Shorter returns the glyph
  // unchanged; that copy then equals an earlier rendering and is dropped.
  if (i < 0) i = static_cast<int>(glyph.size()) / 2;
  Pixels out = glyph;
  out.insert(out.begin() + i, glyph[i]);
  return out;
}

Pixels Shorter(const Pixels& glyph) {
  const int i = RepeatedRowNearMiddle(glyph);
  if (i < 0) return glyph;
  Pixels out = glyph;
  out.erase(out.begin() + i);
  return out;
}

Pixels Wider(const Pixels& glyph) {
  return Transposed(Taller(Transposed(glyph)));
}

Pixels Narrower(const Pixels& glyph) {
  return Transposed(Shorter(Transposed(glyph)));
}

}  // namespace

std::vector<Pixels> Renderings(const Pixels& drawing) {
  using Step = Pixels (*)(const Pixels&);
  const Step identity = [](const Pixels& g) { return g; };
  const Step weights[] = {identity, Bold};
  const Step heights[] = {identity, Taller, Shorter,
                          [](const Pixels& g) { return Taller(Taller(g)); },
                          [](const Pixels& g) { return Taller(Taller(Taller(g))); }};
  const Step widths[] = {identity, Wider, Narrower};
  // The drawing and its bold form go in first without the FitsTable check, so the printed shapes
  // always lead. The loops apply weight, then height, then width, and skip any result already
  // listed.
  std::vector<Pixels> out = {drawing, Bold(drawing)};
  for (Step weight : weights) {
    for (Step height : heights) {
      for (Step width : widths) {
        Pixels glyph = width(height(weight(drawing)));
        if (!FitsTable(glyph)) continue;
        if (std::find(out.begin(), out.end(), glyph) != out.end()) continue;
        out.push_back(glyph);
      }
    }
  }
  return out;
}

bool MakesFalseCorner(const Pixels& glyph) {
  // The glyph on a face margin wide enough for any placement of the corner.
  const int margin = 5;
  // A 5-pixel margin on each side lets a template window overhang the glyph by up to four pixels.
  const int width = static_cast<int>(glyph[0].size()) + 2 * margin;
  const int height = static_cast<int>(glyph.size()) + 2 * margin;
  Pixels page(height, std::string(width, '.'));
  for (std::size_t y = 0; y < glyph.size(); ++y) {
    page[y + margin].replace(margin, glyph[y].size(), glyph[y]);
  }
  for (int size : {4, 5}) {
    for (int top = 0; top + size <= height; ++top) {
      for (int left = 0; left + size <= width; ++left) {
        int mismatches = 0;
        for (int y = 0; y < size; ++y) {
          for (int x = 0; x < size; ++x) {
            // The same pattern CornerTemplate draws with the inner pixel: a black top row and left
            // column plus (1, 1), face everywhere else.
            const bool black = x == 0 || y == 0 || (x == 1 && y == 1);
            if ((page[top + y][left + x] == '#') != black) ++mismatches;
          }
        }
        // One mismatched pixel is tolerated; the first window of either size with 0 or 1
        // mismatches answers true.
        if (mismatches <= 1) return true;
      }
    }
  }
  return false;
}
