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

std::size_t BytesOf(const Image& image) {
  return static_cast<std::size_t>(image.RowStride()) * static_cast<std::size_t>(image.Height());
}

}  // namespace

SearchMemo::Entry* SearchMemo::Find(Rect area) {
  for (Entry& e : entries_)
    if (SameRect(e.area, area)) return &e;
  return nullptr;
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
    const auto bytes = static_cast<std::size_t>(3 * e->pixels.Width());
    for (int y = 0; y < e->pixels.Height(); ++y) {
      if (std::memcmp(e->pixels.Row(y), source.Row(area.top + y) + 3 * area.left, bytes) != 0)
        return false;
    }
  } else {
    CopyBitmapRegionInto(source, area, scratch_);
    if (!(scratch_ == e->pixels)) return false;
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
    MakeRoom(BytesOf(pixels));
    entries_.push_back(Entry{area, TakeSpare(pixels), {}, 0, 0});
    e = &entries_.back();
  } else if (!(e->pixels == pixels)) {
    e->pixels = pixels;
    e->answers.clear();
  }
  e->lastUse = ++uses_;
  e->lastPass = pass_;
  e->answers.emplace_back(query, answer);
}

void SearchMemo::NewPass() {
  ++pass_;
  for (Entry& e : entries_)
    if (e.lastPass + kKeptPasses < pass_) Retire(e);
  std::erase_if(entries_, [this](const Entry& e) { return e.lastPass + kKeptPasses < pass_; });
}

// The table's areas move with it from game to game but keep their sizes: their buffers go
// round, rather than back to the heap in pieces that the next areas do not fit.
void SearchMemo::Retire(Entry& entry) {
  spare_.push_back(std::move(entry.pixels));
  std::size_t total = 0;
  for (const Entry& e : entries_) total += BytesOf(e.pixels);
  for (const Image& s : spare_) total += BytesOf(s);
  while (!spare_.empty() && (spare_.size() > kMostAreas || total > kMostBytes)) {
    total -= BytesOf(spare_.front());
    spare_.erase(spare_.begin());
  }
}

Image SearchMemo::TakeSpare(const Image& pixels) {
  const auto same = std::find_if(spare_.begin(), spare_.end(), [&](const Image& s) {
    return s.Width() == pixels.Width() && s.Height() == pixels.Height();
  });
  if (same == spare_.end()) return pixels;
  Image buffer = std::move(*same);
  spare_.erase(same);
  buffer = pixels;  // into the buffer it has
  return buffer;
}

void SearchMemo::MakeRoom(std::size_t bytes) {
  std::size_t total = bytes;
  for (const Entry& e : entries_) total += BytesOf(e.pixels);
  // The area used longest ago goes first.
  while (!entries_.empty() && (entries_.size() >= kMostAreas || total > kMostBytes)) {
    auto oldest =
        std::min_element(entries_.begin(), entries_.end(),
                         [](const Entry& a, const Entry& b) { return a.lastUse < b.lastUse; });
    total -= BytesOf(oldest->pixels);
    Retire(*oldest);
    entries_.erase(oldest);
  }
}
