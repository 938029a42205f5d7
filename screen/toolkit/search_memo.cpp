#include "screen/toolkit/search_memo.h"

#include <algorithm>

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

bool SearchMemo::Recall(Rect area, const Image& pixels, const Query& query, Answer& answer) {
  Entry* e = Find(area);
  if (e == nullptr) {
    MakeRoom(BytesOf(pixels));
    entries_.push_back(Entry{area, pixels, {}, ++uses_});
    return false;
  }
  e->lastUse = ++uses_;
  if (!(e->pixels == pixels)) {
    e->pixels = pixels;
    e->answers.clear();
    return false;
  }
  for (const auto& [q, a] : e->answers) {
    if (SameQuery(q, query)) {
      answer = a;
      return true;
    }
  }
  return false;
}

void SearchMemo::Remember(Rect area, const Query& query, const Answer& answer) {
  Entry* e = Find(area);
  if (e != nullptr) e->answers.emplace_back(query, answer);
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
    entries_.erase(oldest);
  }
}
