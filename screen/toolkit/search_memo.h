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
// Bounded in entries and bytes: the areas used least recently make room.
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
    Image pixels;
    std::vector<std::pair<Query, Answer>> answers;
    std::uint64_t lastUse = 0;
    std::uint64_t lastPass = 0;
  };
  Entry* Find(Rect area);
  void Retire(Entry& entry);             // its pixel buffer kept for a later area of the same size
  Image TakeSpare(const Image& pixels);  // a copy, in a kept buffer when one fits
  void MakeRoom(std::size_t bytes);

  std::vector<Entry> entries_;
  std::vector<Image> spare_;
  Image scratch_;
  std::uint64_t uses_ = 0;
  std::uint64_t pass_ = 0;
};
