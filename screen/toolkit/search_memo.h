#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/geometry.h"
#include "platform/image.h"

// The answers of template searches over areas of the window, kept while an area's pixels stay
// as they were: the same pixels, template, tolerance and allowance always give the same answer,
// so a pass over a picture that has not changed since an earlier pass skips the scan. The
// monitor reads an unchanged table ten times a second; this is what makes that cheap.
// Bounded in entries and bytes: the areas used least recently make room, and areas not searched
// for a while are forgotten.
class SearchMemo {
 public:
  struct Query {
    int templateId = 0;
    int tolerance = 0;
    int percentage = 0;
    bool exact = false;
  };
  struct Answer {
    bool found = false;
    Point hit;  // in the area's picture
  };

  static constexpr std::size_t kMostAreas = 64;
  static constexpr std::size_t kMostBytes = 8u << 20;
  // An area not searched for this many passes is forgotten: the memo holds what the table
  // shows now, not every place the table has been over a long session.
  static constexpr std::uint64_t kKeptPasses = 30;
  // Each area's pixels are kept in a block at least this large: the Windows heap maps such a
  // block on its own and gives its pages back when it is freed, so the areas that come and go
  // with the table's moves never leave the heap in pieces (only the pages written are
  // resident).
  static constexpr std::size_t kOwnBlockBytes = 512u << 10;

  // A new snapshot: a new pass begins.
  void NewPass();

  // The remembered answer of this search when the area of source (inclusive, source
  // coordinates) shows the pixels it was remembered with.
  bool Recall(Rect area, const Image& source, const Query& query, Answer& answer);
  // The answer of a search over pixels, the area's copy; an area whose pixels changed forgets
  // its earlier answers.
  void Remember(Rect area, const Image& pixels, const Query& query, const Answer& answer);

  std::size_t areas() const { return entries_.size(); }

 private:
  struct Entry {
    Rect area;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;  // rows top-down, 3 bytes a pixel, no padding
    std::vector<std::pair<Query, Answer>> answers;
    std::uint64_t lastUse = 0;
    std::uint64_t lastPass = 0;
  };
  Entry* Find(Rect area);
  void MakeRoom(std::size_t bytes);
  static bool SameRows(const Entry& e, const Image& source, int left, int top);
  static void Keep(Entry& e, const Image& pixels);

  std::vector<Entry> entries_;
  Image scratch_;
  std::uint64_t uses_ = 0;
  std::uint64_t pass_ = 0;
};
