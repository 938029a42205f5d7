/*
 * Entry points of the template search. Exact and fuzzy search both reduce their arguments to a
 * mismatch allowance and reject empty images or templates larger than the picture. They then try
 * the wide candidate scan and fall back to the one-at-a-time scan when the wide scan declines.
 */
#include "screen/toolkit/template_search.h"

#include "screen/toolkit/template_search_kernel.h"

namespace {

int MismatchAllowance(int percentage, int w, int h) {
  // Single precision, truncated, as the readers' percentages were tuned against.
  return static_cast<int>(static_cast<float>(percentage) / 100.0f * static_cast<float>(w * h));
}

bool Search(const Image& picture, const Image& templ, Point& out, int allowance, int tolerance) {
  if (templ.IsEmpty() || picture.IsEmpty() || templ.Width() > picture.Width() ||
      templ.Height() > picture.Height())
    return false;
  bool handled = false;
  const bool found = ScanCandidatesWide(picture, templ, out, allowance, tolerance, handled);
  // When handled is false, found is meaningless; the fallback scan gives the same first candidate.
  return handled ? found : ScanCandidates(picture, templ, out, allowance, tolerance);
}

}  // namespace

bool FindBitmapExact(const Image& picture, const Image& templ, Point& out, int tolerance) {
  // Allowance 0: every template pixel must match within tolerance.
  return Search(picture, templ, out, 0, tolerance);
}

bool FindBitmapFuzzy(const Image& picture, const Image& templ, Point& out, int percentage,
                     int tolerance) {
  return Search(picture, templ, out, MismatchAllowance(percentage, templ.Width(), templ.Height()),
                tolerance);
}
