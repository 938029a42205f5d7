#include "screen/toolkit/search_memo.h"

#include <algorithm>
#include <cstring>

#include "screen/toolkit/bitmap_ops.h"

namespace {

bool SameRect(const Rect& a, const Rect& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

bool SameQuery(const SearchMemo::Query& a, const SearchMemo::Query& b) {
  return a.templateId == b.templateId && a.tolerance == b.tolerance &&
         a.percentage == b.percentage && a.exact == b.exact;
}

std::size_t RowBytes(int width) {
  return static_cast<std::size_t>(3 * width);
}

}  // namespace

// Every page of the ring is made resident now, so that the footprint is the same from the first
// pass on: fresh memory comes zeroed, and a zero fill may leave its pages untouched (under wine
// the ring then became resident a little at a time, game after game).
SearchMemo::SearchMemo() : ring_(kRingBytes) {
  entries_.reserve(kMostAreas);
  volatile std::uint8_t* page = ring_.data();
  for (std::size_t i = 0; i < ring_.size(); i += 4096) page[i] = 1;
}

SearchMemo::Entry* SearchMemo::Find(Rect area) {
  for (Entry& e : entries_)
    if (SameRect(e.area, area)) return &e;
  return nullptr;
}

// The entry's rows against those of source from (left, top), which the caller keeps inside.
bool SearchMemo::SameRows(const Entry& e, const Image& source, int left, int top) const {
  const std::size_t bytes = RowBytes(e.width);
  for (int y = 0; y < e.height; ++y) {
    if (std::memcmp(ring_.data() + e.offset + bytes * static_cast<std::size_t>(y),
                    source.Row(top + y) + 3 * left, bytes) != 0)
      return false;
  }
  return true;
}

void SearchMemo::Keep(const Entry& e, const Image& pixels) {
  const std::size_t bytes = RowBytes(e.width);
  for (int y = 0; y < e.height; ++y)
    std::memcpy(ring_.data() + e.offset + bytes * static_cast<std::size_t>(y), pixels.Row(y),
                bytes);
}

std::size_t SearchMemo::Place(std::size_t bytes) {
  if (head_ + bytes > ring_.size()) head_ = 0;
  const std::size_t start = head_;
  head_ += bytes;
  std::erase_if(entries_, [&](const Entry& e) {
    const std::size_t end = e.offset + RowBytes(e.width) * static_cast<std::size_t>(e.height);
    return e.offset < start + bytes && start < end;
  });
  return start;
}

// Compared in place, row by row, so that a search answered from memory copies nothing. An area
// reaching beyond the source is compared as the copy that shows it black there.
bool SearchMemo::Recall(Rect area, const Image& source, const Query& query, Answer& answer) {
  Entry* e = Find(area);
  if (e == nullptr) return false;
  const auto end = e->answers.begin() + static_cast<std::ptrdiff_t>(e->answerCount);
  const auto known = std::find_if(e->answers.begin(), end,
                                  [&](const auto& qa) { return SameQuery(qa.first, query); });
  if (known == end) return false;
  const bool inside = area.left >= 0 && area.top >= 0 && area.right < source.Width() &&
                      area.bottom < source.Height();
  if (inside) {
    if (!SameRows(*e, source, area.left, area.top)) return false;
  } else {
    CopyBitmapRegionInto(source, area, scratch_);
    if (scratch_.Width() != e->width || scratch_.Height() != e->height ||
        !SameRows(*e, scratch_, 0, 0))
      return false;
  }
  e->lastUse = ++uses_;
  e->lastPass = pass_;
  answer = known->second;
  return true;
}

void SearchMemo::Remember(Rect area, const Image& pixels, const Query& query,
                          const Answer& answer) {
  const std::size_t bytes = RowBytes(pixels.Width()) * static_cast<std::size_t>(pixels.Height());
  if (bytes == 0 || bytes > ring_.size()) return;  // nothing to keep, or more than it holds
  // An area's copy always has the area's size, so a known area keeps its place in the ring.
  Entry* e = Find(area);
  if (e != nullptr && !SameRows(*e, pixels, 0, 0)) {
    Keep(*e, pixels);
    e->answerCount = 0;
    e->nextAnswer = 0;
  }
  if (e == nullptr) {
    if (entries_.size() >= kMostAreas) {
      // The area used longest ago makes room.
      entries_.erase(
          std::min_element(entries_.begin(), entries_.end(),
                           [](const Entry& a, const Entry& b) { return a.lastUse < b.lastUse; }));
    }
    Entry fresh;
    fresh.area = area;
    fresh.width = pixels.Width();
    fresh.height = pixels.Height();
    fresh.offset = Place(bytes);
    entries_.push_back(fresh);
    e = &entries_.back();
    Keep(*e, pixels);
  }
  e->lastUse = ++uses_;
  e->lastPass = pass_;
  e->answers[e->nextAnswer] = {query, answer};
  e->nextAnswer = (e->nextAnswer + 1) % kMostAnswers;
  e->answerCount = std::min(e->answerCount + 1, kMostAnswers);
}

void SearchMemo::NewPass() {
  ++pass_;
  std::erase_if(entries_, [this](const Entry& e) { return e.lastPass + kKeptPasses < pass_; });
}
