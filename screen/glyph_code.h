#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/image.h"

// Glyph codes: a picture as run lengths. Each row, top first: the lengths of its runs left to
// right, background first, then 0; after the last row -1. A template in GlyphTemplates has the
// same form with its character code (negative) in place of the -1.

// Any pixel that is not exactly the background colour counts as ink.
std::vector<std::int32_t> GlyphCodeOf(const Image& glyph, Colour background);

// Percent of the larger ink total that the two codes share, rows paired from the top and laid
// from their left ends; truncated the way the table's thresholds were set (single precision).
int GlyphScore(std::span<const std::int32_t> glyph, std::span<const std::int32_t> templ);

// "0" for -9999, "1" to "9" for -1 to -9, otherwise the character whose code is -code.
char TemplateCharacter(std::int32_t code);

// The character of the best template of the set that reaches the set's threshold ('.' when none
// does, or when the table has no such set); an earlier template wins a tie.
char MatchGlyphCode(std::span<const std::int32_t> glyph, std::span<const std::int32_t> table,
                    int glyphSet);
