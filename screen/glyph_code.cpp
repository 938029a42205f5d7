#include "screen/glyph_code.h"

#include <algorithm>

#include "screen/glyph_templates.h"

std::vector<std::int32_t> GlyphCodeOf(const Image& glyph, Colour background) {
  std::vector<std::int32_t> code;
  for (int y = 0; y < glyph.Height(); ++y) {
    bool ink = false;
    std::int32_t run = 0;
    for (int x = 0; x < glyph.Width(); ++x) {
      const bool pixelInk = glyph.PixelAt(x, y) != background;
      if (x > 0 && pixelInk != ink) {
        code.push_back(run);
        run = 0;
      }
      ink = pixelInk;
      ++run;
    }
    if (run > 0) code.push_back(run);
    code.push_back(0);
  }
  code.push_back(-1);
  return code;
}

namespace {

// Index of the entry that ends the row starting at i: its 0, or the code's negative end.
std::size_t RowEnd(std::span<const std::int32_t> code, std::size_t i) {
  while (i < code.size() && code[i] > 0) ++i;
  return i;
}

bool AtCodeEnd(std::span<const std::int32_t> code, std::size_t i) {
  return i >= code.size() || code[i] < 0;
}

// Sum of the ink runs (every second run of a row) over all rows.
int InkTotal(std::span<const std::int32_t> code) {
  int ink = 0;
  std::size_t i = 0;
  while (!AtCodeEnd(code, i)) {
    const std::size_t end = RowEnd(code, i);
    for (std::size_t r = i + 1; r < end; r += 2) ink += code[r];
    i = end + 1;
    if (end >= code.size() || code[end] < 0) break;
  }
  return ink;
}

// Columns at which both rows are ink, walking the two run lists in step.
int RowOverlap(std::span<const std::int32_t> a, std::size_t ai, std::size_t aEnd,
               std::span<const std::int32_t> b, std::size_t bi, std::size_t bEnd) {
  if (ai >= aEnd || bi >= bEnd) return 0;
  int overlap = 0;
  std::int32_t aLeft = a[ai];
  std::int32_t bLeft = b[bi];
  bool aInk = false;
  bool bInk = false;
  while (ai < aEnd && bi < bEnd) {
    const std::int32_t step = std::min(aLeft, bLeft);
    if (aInk && bInk) overlap += step;
    aLeft -= step;
    bLeft -= step;
    if (aLeft == 0 && ++ai < aEnd) {
      aLeft = a[ai];
      aInk = !aInk;
    }
    if (bLeft == 0 && ++bi < bEnd) {
      bLeft = b[bi];
      bInk = !bInk;
    }
  }
  return overlap;
}

int Score(std::span<const std::int32_t> glyph, int glyphInk, std::span<const std::int32_t> templ) {
  int overlap = 0;
  std::size_t g = 0;
  std::size_t p = 0;
  while (!AtCodeEnd(glyph, g) && !AtCodeEnd(templ, p)) {
    const std::size_t gEnd = RowEnd(glyph, g);
    const std::size_t pEnd = RowEnd(templ, p);
    overlap += RowOverlap(glyph, g, gEnd, templ, p, pEnd);
    if (AtCodeEnd(glyph, gEnd) || AtCodeEnd(templ, pEnd)) break;
    g = gEnd + 1;
    p = pEnd + 1;
  }
  const int most = std::max(glyphInk, InkTotal(templ));
  if (most == 0) return 0;
  // Single precision at each step, as the thresholds were tuned: 0.53 scores 52, not 53.
  // volatile keeps an x87 build from carrying extra precision between the steps.
  volatile float quotient = static_cast<float>(overlap) / static_cast<float>(most);
  volatile float percent = quotient * 100.0f;
  return static_cast<int>(percent);
}

}  // namespace

int GlyphScore(std::span<const std::int32_t> glyph, std::span<const std::int32_t> templ) {
  return Score(glyph, InkTotal(glyph), templ);
}

char TemplateCharacter(std::int32_t code) {
  if (code == -9999) return '0';
  if (code >= -9 && code <= -1) return static_cast<char>('0' - code);
  return static_cast<char>(-code);
}

char MatchGlyphCode(std::span<const std::int32_t> glyph, std::span<const std::int32_t> table,
                    int glyphSet) {
  auto set = std::find(table.begin(), table.end(), glyphSet);
  std::size_t i = static_cast<std::size_t>(set - table.begin());
  if (i + 3 > table.size()) return '.';
  const int threshold = table[i + 1];
  i += 3;
  const int glyphInk = InkTotal(glyph);  // the same against every template
  int best = 0;
  char answer = '.';
  while (i < table.size() && table[i] != kGlyphSectionEnd) {
    std::size_t end = i;
    while (end < table.size() && table[end] >= 0) ++end;
    if (end >= table.size()) break;  // a template without its character code
    const int score = Score(glyph, glyphInk, table.subspan(i, end - i + 1));
    if (score >= threshold && score > best) {
      best = score;
      answer = TemplateCharacter(table[end]);
    }
    i = end + 1;
  }
  return answer;
}
