#pragma once

#include <map>

#include "platform/win32/windows_api.h"

// Bitmap resources by id, loaded once as device-independent sections (exact pixels at any
// display depth) and freed with the cache. A missing id is null and draws nothing.
class BitmapCache {
 public:
  BitmapCache() = default;
  BitmapCache(const BitmapCache&) = delete;
  BitmapCache& operator=(const BitmapCache&) = delete;
  ~BitmapCache() {
    for (auto& [id, bitmap] : bitmaps_)
      if (bitmap) DeleteObject(bitmap);
  }

  HBITMAP Get(int id) {
    if (id <= 0) return nullptr;
    auto it = bitmaps_.find(id);
    if (it != bitmaps_.end()) return it->second;
    HBITMAP bitmap = static_cast<HBITMAP>(LoadImageA(
        GetModuleHandleA(nullptr), MAKEINTRESOURCEA(id), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
    bitmaps_.emplace(id, bitmap);
    return bitmap;
  }

 private:
  std::map<int, HBITMAP> bitmaps_;
};
