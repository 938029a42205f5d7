#pragma once

#include <map>

#include "platform/resources.h"

// Bitmap resources, each decoded once. The screen side asks for its search
// pictures at every pass; under wine every decoding makes a bitmap, a context and several
// calls to the window server. The resources never change while the program runs, and the
// pictures asked for again and again are small.
class CachedResources : public Resources {
 public:
  explicit CachedResources(Resources& inner) : inner_(inner) {}

  Image LoadBitmap(int id) override {
    auto it = pictures_.find(id);
    if (it == pictures_.end()) it = pictures_.emplace(id, inner_.LoadBitmap(id)).first;
    return it->second;
  }

 private:
  Resources& inner_;
  std::map<int, Image> pictures_;
};
