#pragma once

#include "platform/geometry.h"
#include "platform/image.h"

// The candidate loop of the template search, in two forms that give the same answer: the first
// candidate in raster order whose mismatching pixels number at most `allowance`.

// One candidate at a time; any allowance and tolerance.
bool ScanCandidates(const Image& picture, const Image& templ, Point& out, int allowance,
                    int tolerance);

// Sixteen neighbouring candidates at a time. False when it cannot serve these arguments
// (handled stays false); the caller then takes ScanCandidates.
bool ScanCandidatesWide(const Image& picture, const Image& templ, Point& out, int allowance,
                        int tolerance, bool& handled);
