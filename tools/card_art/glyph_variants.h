#pragma once

#include <cstdint>
#include <vector>

#include "glyph_art.h"

// The run-length code of a glyph as the reader crops it: one blank column on each side, rows
// from the first to the last inked one. Each row: its runs, background first, then 0.
std::vector<std::int32_t> RowRuns(const Pixels& glyph);
// Entries the glyph takes in the table: the row code plus the character code.
int TableEntries(const Pixels& glyph);

// The table's limits: 6 to 15 pixels wide (blank columns included), 10 to 17 rows, runs of 1 to
// 13, and no blank column inside (the reader would cut the glyph there).
bool FitsTable(const Pixels& glyph);

// Renderings of one drawing as a site shows them: bolder, taller, shorter, wider, narrower. The
// drawing itself comes first, its bold weight second; no two alike.
std::vector<Pixels> Renderings(const Pixels& drawing);
Pixels Bold(const Pixels& glyph);

// True when black ink of this glyph on a card face would pass for a card corner in the hand
// search (a 5 x 5 or 4 x 4 corner with at most one pixel off): an inked L around a hollow.
bool MakesFalseCorner(const Pixels& glyph);
