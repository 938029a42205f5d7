#include <algorithm>
#include <cstdint>
#include <vector>

#include "screen/toolkit/colour_tests.h"

namespace {

constexpr int kDeepestFill = 7000;

struct BlobLimits {
  int minWidthSpan;
  int minHeightSpan;
  int maxWidthSpan;
  int maxHeightSpan;
};

// The four-neighbour fill with an explicit stack in place of recursion. Each frame is one
// pending call; its neighbours are visited right, left, down, up, as the recursive fill would,
// so the box and the collected points come out the same, depth limit included.
class BlobFill {
 public:
  BlobFill(Image& image, Colour colour, const BlobLimits& limits)
      : image_(image), colour_(colour), limits_(limits) {}

  Rect Run(int seedX, int seedY) {
    box_ = {seedX, seedY, seedX, seedY};
    collected_.clear();
    Enter(seedX, seedY, 1);
    static constexpr int kStepX[4] = {1, -1, 0, 0};
    static constexpr int kStepY[4] = {0, 0, 1, -1};
    while (!stack_.empty()) {
      Frame& frame = stack_.back();
      if (frame.next == 4) {
        stack_.pop_back();
        continue;
      }
      const int x = frame.x + kStepX[frame.next];
      const int y = frame.y + kStepY[frame.next];
      ++frame.next;
      Enter(x, y, static_cast<int>(stack_.size()) + 1);
    }
    // Put the marked pixels back so the next seed sees the picture as it was.
    for (const Point& p : collected_) image_.SetPixel(p.x, p.y, colour_);
    return box_;
  }

 private:
  struct Frame {
    int x;
    int y;
    int next;
  };

  void Enter(int x, int y, int depth) {
    if (!image_.Contains(x, y)) {
      // Touching the picture's edge spoils the blob: this box fails every size test.
      box_ = {-limits_.maxWidthSpan, -limits_.maxHeightSpan, limits_.maxWidthSpan,
              limits_.maxHeightSpan};
      return;
    }
    if (image_.PixelAt(x, y) != colour_) return;
    box_.left = std::min(box_.left, x);
    box_.top = std::min(box_.top, y);
    box_.right = std::max(box_.right, x);
    box_.bottom = std::max(box_.bottom, y);
    if (box_.right - box_.left > limits_.maxWidthSpan ||
        box_.bottom - box_.top > limits_.maxHeightSpan || depth > kDeepestFill)
      return;
    collected_.push_back({x, y});
    std::uint8_t* p = image_.Row(y) + 3 * x;
    for (int c = 0; c < 3; ++c) p[c] = static_cast<std::uint8_t>(p[c] + 1);
    stack_.push_back({x, y, 0});
  }

  Image& image_;
  Colour colour_;
  BlobLimits limits_;
  Rect box_;
  std::vector<Point> collected_;
  std::vector<Frame> stack_;
};

bool InsideAny(const std::vector<Rect>& rects, int x, int y) {
  for (const Rect& r : rects)
    if (x >= r.left && x <= r.right && y >= r.top && y <= r.bottom) return true;
  return false;
}

}  // namespace

void FindColourBlobsInRect(const Image& image, Colour colour, int minWidthSpan, int minHeightSpan,
                           int maxWidthSpan, int maxHeightSpan, std::vector<Rect>& blobs,
                           int mostBlobs) {
  Image work = image;  // the fill marks pixels; the caller's picture stays untouched
  const BlobLimits limits{minWidthSpan, minHeightSpan, maxWidthSpan, maxHeightSpan};
  BlobFill fill(work, colour, limits);
  // Set after a pixel of another colour; a seed is a pixel of the colour right after one, in
  // reading order across row ends.
  bool afterOther = false;
  for (int y = 0; y < work.Height(); ++y) {
    for (int x = 0; x < work.Width(); ++x) {
      if (work.PixelAt(x, y) != colour) {
        afterOther = true;
        continue;
      }
      if (!afterOther) continue;
      afterOther = false;
      if (InsideAny(blobs, x, y)) continue;

      const Rect box = fill.Run(x, y);
      const int widthSpan = box.right - box.left;
      const int heightSpan = box.bottom - box.top;
      const bool seedAlone = box == Rect{x, y, x, y};
      if (!seedAlone && widthSpan >= minWidthSpan && widthSpan <= maxWidthSpan &&
          heightSpan >= minHeightSpan && heightSpan <= maxHeightSpan)
        blobs.push_back(box);
      if (mostBlobs != 0 && static_cast<int>(blobs.size()) > mostBlobs) return;
    }
  }
}
