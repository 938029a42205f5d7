#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/geometry.h"
#include "platform/image.h"

// The answers of template searches over areas of the window, kept while an area's pixels stay
// as they were: the same pixels, template, tolerance and allowance always give the same answer,
// so a pass over a picture that has not changed since an earlier pass skips the scan. The
// monitor reads an unchanged table ten times a second; this is what makes that cheap.
// The pixels live in one ring of fixed size, written once at the start: the areas that come and
// go as the table moves from game to game take no memory from the heap, so a long session keeps
// the same footprint. A new area overwrites the oldest ones in the ring; areas not searched for
// a while are forgotten.
class SearchMemo {
 public:
  // Plain aggregates (no member initialisers), so that the entries' fixed arrays of them can be
  // built inside this class.
  struct Query {
    int templateId;
    int tolerance;
    int percentage;
    bool exact;
  };
  struct Answer {
    bool found;
    Point hit;  // in the area's picture
  };

  static constexpr std::size_t kRingBytes = 4u << 20;
  static constexpr std::size_t kMostAreas = 64;
  static constexpr std::size_t kMostAnswers = 8;  // per area; the oldest makes room
  // An area not searched for this many passes is forgotten.
  static constexpr std::uint64_t kKeptPasses = 30;

  SearchMemo();

  // A new snapshot: a new pass begins.
  void NewPass();
  // Every area forgotten (the ring stays).
  void Clear() {
    entries_.clear();
    head_ = 0;
  }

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
    std::size_t offset = 0;  // of its rows in the ring: top-down, 3 bytes a pixel, no padding
    int width = 0;
    int height = 0;
    std::array<std::pair<Query, Answer>, kMostAnswers> answers{};
    std::size_t answerCount = 0;
    std::size_t nextAnswer = 0;
    std::uint64_t lastUse = 0;
    std::uint64_t lastPass = 0;
  };
  Entry* Find(Rect area);
  // Room in the ring for a new area's pixels; the areas there before are forgotten.
  std::size_t Place(std::size_t bytes);
  bool SameRows(const Entry& e, const Image& source, int left, int top) const;
  void Keep(const Entry& e, const Image& pixels);

  std::vector<std::uint8_t> ring_;
  std::size_t head_ = 0;
  std::vector<Entry> entries_;
  Image scratch_;
  std::uint64_t uses_ = 0;
  std::uint64_t pass_ = 0;
};
