#include "screen/game_screen.h"
#include "screen/toolkit/utilities.h"

namespace {

constexpr char kPresent = 'X';
constexpr char kAbsent = '.';

char Mark(bool present) {
  return present ? kPresent : kAbsent;
}

// The rectangle (h.x - left, h.y - up, h.x + right, h.y + down) around a hit point.
Rect Around(Point h, int left, int up, int right, int down) {
  return {h.x - left, h.y - up, h.x + right, h.y + down};
}

}  // namespace

bool GameScreen::FindElement(int position, std::initializer_list<int> templateIds,
                             int searchTolerance, int percentage, Point& hit, int& which) {
  toolkit.tolerance = searchTolerance;
  const Rect area = regions[position];
  bool found = false;
  which = 0;
  for (int id : templateIds) {
    found = percentage == 0 ? toolkit.FindResourceInWindow(window, id, hit, area)
                            : toolkit.FindResourceInWindowFuzzy(window, id, hit, area, percentage);
    if (found) break;
    ++which;
  }
  toolkit.tolerance = 0;
  return found;
}

char GameScreen::ReadStatus13Button() {
  Point hit;
  int which;
  if (!FindElement(13, {223}, 0, 0, hit, which)) return kAbsent;
  regions[13] = Around(hit, 15, 10, 15, 10);
  return kPresent;
}

char GameScreen::ReadPlayAgainButton() {
  Point hit;
  int which;
  return Mark(FindElement(14, {258}, 55, 20, hit, which));
}

char GameScreen::ReadPassButton() {
  Point hit;
  int which;
  return Mark(FindElement(16, {220, 279}, 70, 0, hit, which));
}

char GameScreen::ReadStatus24Button() {
  Point hit;
  int which;
  if (!FindElement(24, {243, 270, 271}, 25, 0, hit, which)) return kAbsent;
  regions[24] = Around(hit, 15, 10, 15, 10);
  return kPresent;
}

char GameScreen::ReadBlindNilButton() {
  Point hit;
  int which;
  return Mark(FindElement(31, {298, 299}, 55, 20, hit, which));
}

char GameScreen::ReadOkButton32() {
  Point hit;
  int which;
  return Mark(FindElement(32, {296, 297}, 55, 20, hit, which));
}

char GameScreen::ReadOkButton33() {
  Point hit;
  int which;
  if (!FindElement(33, {290, 291}, 55, 20, hit, which)) return kAbsent;
  regions[33] = Around(hit, 24, 17, 24, 17);
  return kPresent;
}

char GameScreen::ReadConfirmButton() {
  Point hit;
  int which;
  return Mark(FindElement(34, {286, 287}, 70, 20, hit, which));
}

char GameScreen::ReadOkButton35() {
  Point hit;
  int which;
  if (!FindElement(35, {285}, 70, 20, hit, which)) return kAbsent;
  regions[35] = Around(hit, 24, 17, 24, 17);
  return kPresent;
}

// The CONTINUE buttons move about the page, so their pictures are taken anew at every hit.
char GameScreen::ReadContinueButton() {
  Point hit;
  int which;
  if (!FindElement(36, {987, 986}, 55, 20, hit, which)) return kAbsent;
  DisplayBitmaps()[DisplayPictures::kCapturedSlotOffset + 36] = Image();
  regions[36] = Around(hit, 70, 15, 70, 15);
  return kPresent;
}

char GameScreen::ReadContinueGameButton() {
  Point hit;
  int which;
  if (!FindElement(37, {991, 992, 989, 990}, 55, 20, hit, which)) return kAbsent;
  DisplayBitmaps()[DisplayPictures::kCapturedSlotOffset + 37] = Image();
  // The templates 991 and 992 lie right of the centre of their button.
  regions[37] = which < 2 ? Around(hit, 90, 15, 50, 15) : Around(hit, 70, 15, 70, 15);
  return kPresent;
}

char GameScreen::ReadStatus39Marker() {
  Point hit;
  int which;
  return Mark(FindElement(39, {295}, 55, 5, hit, which));
}

char GameScreen::ReadStatus40Marker() {
  Point hit;
  int which;
  if (!FindElement(40, {266}, 50, 10, hit, which)) return kAbsent;
  regions[40] = Around(hit, 42, 10, 23, 8);
  return kPresent;
}

char GameScreen::ReadBidPanel() {
  Point hit;
  int which;
  if (FindElement(41, {292}, 85, 15, hit, which)) state_.nilButtonSeen = true;
  // The lowest number button showing; the click on a bid counts buttons from it.
  if (!FindElement(41, {262, 263, 264, 265}, 45, 15, hit, which)) return kAbsent;
  state_.firstBidNumber = which + 1;
  regions[41] = Around(hit, 10, 9, 9, 8);
  return kPresent;
}

char GameScreen::ReadMyTurn() {
  const int x = anchorX;
  const int y = anchorY;
  char answer = kAbsent;
  if (toolkit.CountColour(window, Rgb(247, 234, 204), {x + 93, y + 416, x + 643, y + 428}, 25) >=
      50) {
    // The band below the hand lights up on the own turn.
    answer = kPresent;
  } else if (toolkit.CountColour(window, Rgb(126, 108, 158), regions[15], 50) >= 50) {
    answer = kPresent;
  } else {
    int known = 0;
    for (const auto& card : state_.trickCards) known += card.IsKnown() ? 1 : 0;
    // Three cards on the table and none of them ours.
    if (known == 3) answer = kPresent;
  }
  toolkit.tolerance = 0;
  return answer;
}

bool GameScreen::IsGameWon() {
  const int x = anchorX;
  const int y = anchorY;
  Rect badge = {x + 93, y + 175, x + 119, y + 206};
  if (layoutMode == 1) badge = ShiftRectY(ShiftRectX(badge, -89), -153);
  toolkit.tolerance = 25;
  const bool won = IsPointInWindow(platform_.windows, window, badge.left, badge.top) &&
                   toolkit.CountColour(window, Rgb(239, 245, 245), badge, 25) > 25;
  toolkit.tolerance = 0;
  return won;
}

int GameScreen::CountColourBlobs(Rect rect, Colour colour, int colourTolerance,
                                 std::vector<Rect>& blobs, int minWidth, int minHeight,
                                 int maxWidth, int maxHeight, int mostBlobs) {
  const Image area = toolkit.CaptureRegion(window, rect);
  Image kept;
  KeepColour(area, colour, Rgb(0, 0, 0), kept, colourTolerance);
  // The blob search takes sizes as spans, one less than the pixel counts.
  FindColourBlobsInRect(kept, colour, minWidth - 1, minHeight - 1, maxWidth - 1, maxHeight - 1,
                        blobs, mostBlobs);
  return static_cast<int>(blobs.size());
}

// Reads position 39 together with the count of letter-sized marks in its area, which decide
// whether the engine plays to avoid tricks.
char GameScreen::ReadMarkerAndAvoidMode() {
  const int x = anchorX;
  const int y = anchorY;
  std::vector<Rect> blobs;
  const int count = CountColourBlobs({x + 419, y + 317, x + 453, y + 342}, Rgb(213, 209, 197), 35,
                                     blobs, 1, 4, 15, 20, 3);
  const char marker = ReadStatus39Marker();
  state_.avoidTricksMode = count == 3 || (marker == kPresent && count != 2);
  return marker;
}
