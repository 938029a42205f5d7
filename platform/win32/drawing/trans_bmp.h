#pragma once

#include "platform/image.h"
#include "platform/win32/windows_api.h"

// A picture of the display: one bitmap handle that it owns, drawn with pure white
// RGB(255, 255, 255) left transparent. An empty CTransBmp holds no handle.
class CTransBmp {
 public:
  CTransBmp() = default;
  ~CTransBmp() { DeleteObject(); }
  CTransBmp(const CTransBmp&) = delete;
  CTransBmp& operator=(const CTransBmp&) = delete;
  CTransBmp(CTransBmp&& other) noexcept : bitmap_(other.Detach()) {}
  CTransBmp& operator=(CTransBmp&& other) noexcept;

  // The bitmap resource of the module by numeric id, with its exact pixels.
  bool LoadBitmap(HINSTANCE module, int id);
  // A bitmap holding the picture's pixels; false (and empty) for an empty picture.
  bool FromImage(const Image& picture);
  void Attach(HBITMAP bitmap);
  HBITMAP Detach();
  void DeleteObject();
  HBITMAP Handle() const { return bitmap_; }

  // Width and height in pixels as the bitmap object reports them; (0, 0) when empty.
  SIZE GetSize() const;
  // A new monochrome bitmap of the picture's size, 1 where the picture is pure white. The
  // caller deletes it.
  HBITMAP CreateMask(HDC target) const;
  // Draws the picture with its top-left at (x, y), leaving the target as it was under every
  // pure white pixel.
  void DrawTransparent(HDC target, int x, int y) const;

 private:
  HBITMAP bitmap_ = nullptr;
};
