#pragma once

#include "platform/geometry.h"

// The sizes of the screen templates that are cut out of the practice site's pages.
namespace practice {

struct TemplateSize {
  int id;
  int width;
  int height;
};

inline constexpr TemplateSize kTemplateSizes[] = {
    {223, 15, 7},  {258, 29, 13}, {220, 41, 11}, {279, 41, 10}, {243, 7, 14},  {270, 42, 10},
    {271, 21, 14}, {298, 19, 12}, {299, 19, 12}, {296, 17, 15}, {297, 17, 15}, {290, 17, 11},
    {291, 17, 11}, {286, 34, 7},  {287, 29, 7},  {285, 18, 14}, {987, 85, 8},  {986, 85, 8},
    {991, 78, 9},  {992, 83, 8},  {989, 82, 9},  {990, 83, 9},  {295, 14, 12}, {266, 37, 6},
    {292, 20, 13}, {262, 13, 16}, {263, 12, 15}, {264, 13, 16}, {265, 16, 16}, {288, 19, 19},
    {283, 19, 19}, {157, 19, 19}, {281, 19, 19}, {256, 11, 11}, {257, 11, 11}, {988, 23, 23},
};

// The rectangle of a template's size whose search hit point (x + w / 2, y + h / 2) is centre.
inline Rect CutAround(int id, Point centre) {
  for (const TemplateSize& t : kTemplateSizes) {
    if (t.id == id) {
      const int left = centre.x - t.width / 2;
      const int top = centre.y - t.height / 2;
      return Rect{left, top, left + t.width - 1, top + t.height - 1};
    }
  }
  return Rect{};
}

}  // namespace practice
