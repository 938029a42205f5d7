#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "glyph_art.h"

struct TableSection {
  int setId;
  std::string title;
  std::string characters;      // one per template, in table order
  std::vector<Pixels> glyphs;  // one per template
};

// The table's character code: "0" is -9999, "1" to "9" are -1 to -9, any other is minus its code.
std::int32_t CharacterCode(char c);
// The whole table as the reader holds it.
std::vector<std::int32_t> TableEntriesOf(const std::vector<TableSection>& sections);

bool WriteGlyphTableSource(const std::string& path, const std::vector<TableSection>& sections);

struct FaceGlyph {
  std::string style;  // the enumerator of CardGlyphStyle
  char character;
  Pixels pixels;
};
bool WriteCardArtSource(const std::string& path, const std::vector<FaceGlyph>& glyphs);
