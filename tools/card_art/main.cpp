// card_art <source dir>: draws the practice site's card glyphs and writes
//   practice/faces/card_art_data.cpp  the glyphs the card faces print, and
//   screen/glyph_templates.cpp        the reader's glyph table, taken from the same glyphs,
// fitted to the table's fixed layout (section sizes, template counts and order), and
//   res/bitmaps/282.bmp, 289.bmp, 253.bmp  the card-corner templates.
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "corner_templates.h"
#include "glyph_art.h"
#include "glyph_variants.h"
#include "platform/bmp_file.h"
#include "table_fit.h"
#include "writers.h"

namespace {

struct SectionLayout {
  int setId;
  const char* title;
  const char* characters;
  int setIndex;
  int endIndex;
};

// The table's layout: where each section's set id and end marker stand, and its characters.
constexpr SectionLayout kLayout[] = {
    {2001, "2001: digits", "8 9 5 0 2 7 6 3 1 4 8 4 0 1 1 4 5 3 2 1 6 3 7 1 0 2", 0, 1343},
    {2002, "2002: card ranks",
     "3 A 5 9 K 2 4 6 9 3 5 Q J 4 8 J Q 2 4 9 7 T K 2 6 8 A 8 T Q 6 T J J A 7 Q 7 7 3 8 K 4 9 "
     "5 2 3 2 8 Q 9 Q 9 4 T 3 5 K 6 J A Q 2 8 A 5 Q 9 4 5 6",
     1344, 6260},
    {2003, "2003: suits", "H H H C D D D S S S S S C H D", 6261, 7049},
};
constexpr int kTableSize = 7050;

std::string WithoutSpaces(std::string text) {
  std::string out;
  for (char c : text) {
    if (c != ' ') out += c;
  }
  return out;
}

// Each character's renderings; the ones the faces print (regular on hand cards, bold on trick
// cards) must be in the table, and stand first.
std::map<char, CharacterPool> PoolsOf(const std::vector<GlyphDrawing>& drawings, int required) {
  std::map<char, CharacterPool> pools;
  for (const GlyphDrawing& drawing : drawings) {
    pools[drawing.character] = {Renderings(drawing.pixels), required};
  }
  return pools;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: card_art <source dir>\n");
    return 2;
  }
  const std::string root = argv[1];

  const std::map<char, CharacterPool> pools[] = {
      PoolsOf(DigitDrawings(), 0), PoolsOf(RankDrawings(), 2), PoolsOf(SuitDrawings(), 2)};
  std::vector<TableSection> sections;
  for (int s = 0; s < 3; ++s) {
    const SectionLayout& layout = kLayout[s];
    const std::string characters = WithoutSpaces(layout.characters);
    const int entries = layout.endIndex - layout.setIndex - 3;
    std::vector<Pixels> glyphs = FitSection(characters, pools[s], entries);
    if (glyphs.empty()) {
      std::fprintf(stderr, "section %d: no choice of renderings takes %d entries\n", layout.setId,
                   entries);
      return 1;
    }
    sections.push_back({layout.setId, layout.title, characters, glyphs});
  }
  if (TableEntriesOf(sections).size() != kTableSize) {
    std::fprintf(stderr, "table is %zu entries\n", TableEntriesOf(sections).size());
    return 1;
  }

  // Hand cards print the drawings; a black one must not look like a card corner to the search.
  for (const auto& drawings : {RankDrawings(), SuitDrawings()}) {
    for (const GlyphDrawing& drawing : drawings) {
      const bool printedInRed = drawing.character == 'H' || drawing.character == 'D';
      if (!printedInRed && MakesFalseCorner(drawing.pixels)) {
        std::fprintf(stderr, "'%c' has a corner-like L in its ink\n", drawing.character);
        return 1;
      }
    }
  }

  std::vector<FaceGlyph> faces;
  for (const auto& drawings : {RankDrawings(), SuitDrawings()}) {
    for (const GlyphDrawing& drawing : drawings) {
      faces.push_back({"kHand", drawing.character, drawing.pixels});
      faces.push_back({"kTrick", drawing.character, Bold(drawing.pixels)});
    }
  }
  faces.push_back({"kHand", '1', NarrowOneDrawing()});
  faces.push_back({"kTrick", '1', Bold(NarrowOneDrawing())});

  if (!WriteGlyphTableSource(root + "/screen/glyph_templates.cpp", sections) ||
      !WriteCardArtSource(root + "/practice/faces/card_art_data.cpp", faces)) {
    std::fprintf(stderr, "cannot write the sources under %s\n", root.c_str());
    return 1;
  }
  for (int id : {282, 289, 253}) {
    const std::string path = root + "/res/bitmaps/" + std::to_string(id) + ".bmp";
    if (!WriteBmpFile(path, CornerTemplate(id))) {
      std::fprintf(stderr, "cannot write %s\n", path.c_str());
      return 1;
    }
  }
  return 0;
}
