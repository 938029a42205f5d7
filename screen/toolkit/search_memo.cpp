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

SearchMemo::Entry* SearchMemo::Find(Rect area) {
  for (Entry& e : entries_)
    if (SameRect(e.area, area)) return &e;
  return nullptr;
}

// The entry's rows against those of source from (left, top), which the caller keeps inside.
bool SearchMemo::SameRows(const Entry& e, const Image& source, int left, int top) {
  const std::size_t bytes = RowBytes(e.width);
  for (int y = 0; y < e.height; ++y) {
    if (std::memcmp(e.pixels.data() + bytes * static_cast<std::size_t>(y),
                    source.Row(top + y) + 3 * left, bytes) != 0)
      return false;
  }
  return true;
}

void SearchMemo::Keep(Entry& e, const Image& pixels) {
  e.width = pixels.Width();
  e.height = pixels.Height();
  const std::size_t bytes = RowBytes(e.width);
  const std::size_t total = bytes * static_cast<std::size_t>(e.height);
  if (e.pixels.capacity() < total) {
    std::vector<std::uint8_t> block;
    block.reserve(std::max(total, kOwnBlockBytes));
    e.pixels.swap(block);
  }
  e.pixels.resize(total);
  for (int y = 0; y < e.height; ++y)
    std::memcpy(e.pixels.data() + bytes * static_cast<std::size_t>(y), pixels.Row(y), bytes);
}

// Compared in place, row by row, so that a search answered from memory copies nothing. An area
// reaching beyond the source is compared as the copy that shows it black there.
bool SearchMemo::Recall(Rect area, const Image& source, const Query& query, Answer& answer) {
  Entry* e = Find(area);
  if (e == nullptr) return false;
  const auto known = std::find_if(e->answers.begin(), e->answers.end(),
                                  [&](const auto& qa) { return SameQuery(qa.first, query); });
  if (known == e->answers.end()) return false;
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
  Entry* e = Find(area);
  if (e == nullptr) {
    MakeRoom(RowBytes(pixels.Width()) * static_cast<std::size_t>(pixels.Height()));
    entries_.emplace_back();
    e = &entries_.back();
    e->area = area;
    Keep(*e, pixels);
  } else if (e->width != pixels.Width() || e->height != pixels.Height() ||
             !SameRows(*e, pixels, 0, 0)) {
    Keep(*e, pixels);
    e->answers.clear();
  }
  e->lastUse = ++uses_;
  e->lastPass = pass_;
  e->answers.emplace_back(query, answer);
}

void SearchMemo::NewPass() {
  ++pass_;
  std::erase_if(entries_, [this](const Entry& e) { return e.lastPass + kKeptPasses < pass_; });
}

void SearchMemo::MakeRoom(std::size_t bytes) {
  std::size_t total = bytes;
  for (const Entry& e : entries_) total += e.pixels.size();
  // The area used longest ago goes first.
  while (!entries_.empty() && (entries_.size() >= kMostAreas || total > kMostBytes)) {
    auto oldest =
        std::min_element(entries_.begin(), entries_.end(),
                         [](const Entry& a, const Entry& b) { return a.lastUse < b.lastUse; });
    total -= oldest->pixels.size();
    entries_.erase(oldest);
  }
}
