#pragma once

#include <map>
#include <string>
#include <vector>

#include "glyph_art.h"

// The renderings one character may take in a section; the first `required` of them must be in
// it, in that order, as that character's first templates.
struct CharacterPool {
  std::vector<Pixels> candidates;
  int required = 0;
};

// Picks one rendering for each slot of a section (slotCharacters in table order) so that the
// templates take exactly `entries` entries; a character's renderings are all different.
// Empty when no choice fits.
std::vector<Pixels> FitSection(const std::string& slotCharacters,
                               const std::map<char, CharacterPool>& pools, int entries);
