#pragma once

#include "platform/geometry.h"
#include "platform/image.h"

// Template search over 24-bit pictures. Candidates are tried top row first, left to right; the
// found point is the candidate's centre (x + w / 2, y + h / 2). out is written only on success.
// A pixel matches when each channel differs by at most tolerance.
bool FindBitmapExact(const Image& picture, const Image& templ, Point& out, int tolerance);
// Accepts the first candidate whose mismatching pixels stay within
// int(float(percentage) / 100 * (w * h)).
bool FindBitmapFuzzy(const Image& picture, const Image& templ, Point& out, int percentage,
                     int tolerance);
