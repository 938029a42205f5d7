#include "screen/region_layout.h"

namespace {

// Never searched or clicked: right equals left and bottom equals top.
constexpr Rect kUnlaidRegion = {0, 10, 0, 10};

struct AnchoredRegion {
  int index;
  int left;
  int top;
  int right;
  int bottom;
};

// Offsets from the anchor, measured on the site's card table.
constexpr AnchoredRegion kAnchoredRegions[] = {
    {14, 324, 356, 408, 387},    // play-again button
    {15, 275, 263, 333, 307},    // own-turn area
    {16, 340, 243, 411, 289},    // PASS button of the card exchange
    {24, -364, -74, 9, 137},     // button of status position 24
    {31, 234, 151, 271, 177},    // Nil button of the blind-nil offer
    {32, 352, 234, 401, 277},    // OK button of position 32
    {33, 81, 144, 137, 211},     // OK button of position 33
    {34, 323, 93, 429, 123},     // Confirm button
    {35, 294, 376, 472, 518},    // OK button of position 35
    {36, -553, 290, -235, 511},  // CONTINUE button
    {37, -609, -60, -183, 183},  // CONTINUE GAME or BACK TO GAME button
    {39, 419, 317, 453, 342},    // marker of status position 39
    {40, -170, 233, -122, 269},  // element of status position 40
    {41, 111, -3, 367, 138},     // bid panel
};

// The start button sits at a fixed window position, whatever the anchor.
constexpr Rect kStartButtonRegion = {9, 29, 106, 184};

}  // namespace

void LayoutRegions(int anchorX, int anchorY, std::array<Rect, 43>& regions) {
  regions.fill(kUnlaidRegion);
  regions[13] = kStartButtonRegion;
  for (const AnchoredRegion& r : kAnchoredRegions)
    regions[r.index] = {anchorX + r.left, anchorY + r.top, anchorX + r.right, anchorY + r.bottom};
}
