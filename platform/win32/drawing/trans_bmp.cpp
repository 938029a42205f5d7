#include "platform/win32/drawing/trans_bmp.h"

#include <cstring>

#include "platform/win32/image_bitmap_info.h"

CTransBmp& CTransBmp::operator=(CTransBmp&& other) noexcept {
  if (this != &other) Attach(other.Detach());
  return *this;
}

bool CTransBmp::LoadBitmap(HINSTANCE module, int id) {
  DeleteObject();
  // A DIB section keeps the file's pixels whatever the screen's depth.
  bitmap_ = static_cast<HBITMAP>(
      LoadImageA(module, MAKEINTRESOURCEA(id), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
  return bitmap_ != nullptr;
}

bool CTransBmp::FromImage(const Image& picture) {
  DeleteObject();
  if (picture.IsEmpty()) return false;
  BITMAPINFO info = ImageBitmapInfo(picture.Width(), picture.Height());
  void* bits = nullptr;
  bitmap_ = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (bitmap_ == nullptr || bits == nullptr) {
    DeleteObject();
    return false;
  }
  std::memcpy(
      bits, picture.PixelRows(),
      static_cast<std::size_t>(picture.RowStride()) * static_cast<std::size_t>(picture.Height()));
  GdiFlush();
  return true;
}

void CTransBmp::Attach(HBITMAP bitmap) {
  DeleteObject();
  bitmap_ = bitmap;
}

HBITMAP CTransBmp::Detach() {
  HBITMAP bitmap = bitmap_;
  bitmap_ = nullptr;
  return bitmap;
}

void CTransBmp::DeleteObject() {
  if (bitmap_ != nullptr) ::DeleteObject(bitmap_);
  bitmap_ = nullptr;
}

SIZE CTransBmp::GetSize() const {
  SIZE size{};
  BITMAP info{};
  if (bitmap_ != nullptr && GetObjectA(bitmap_, sizeof(info), &info) != 0) {
    size.cx = info.bmWidth;
    size.cy = info.bmHeight;
  }
  return size;
}

HBITMAP CTransBmp::CreateMask(HDC target) const {
  const SIZE size = GetSize();
  HDC maskDc = CreateCompatibleDC(target);
  HDC pictureDc = CreateCompatibleDC(target);
  HBITMAP mask = CreateBitmap(size.cx, size.cy, 1, 1, nullptr);
  HGDIOBJ oldMask = SelectObject(maskDc, mask);
  HGDIOBJ oldPicture = SelectObject(pictureDc, bitmap_);
  // Colour to monochrome: a bit is set where the source equals the source context's
  // background colour, white in a fresh context.
  BitBlt(maskDc, 0, 0, size.cx, size.cy, pictureDc, 0, 0, SRCCOPY);
  SelectObject(pictureDc, oldPicture);
  SelectObject(maskDc, oldMask);
  DeleteDC(pictureDc);
  DeleteDC(maskDc);
  return mask;
}

void CTransBmp::DrawTransparent(HDC target, int x, int y) const {
  if (bitmap_ == nullptr || target == nullptr) return;
  HBITMAP mask = CreateMask(target);
  const SIZE size = GetSize();
  const int w = size.cx;
  const int h = size.cy;

  // Compose in a work bitmap holding the target's area, so the target changes in one copy.
  HDC workDc = CreateCompatibleDC(target);
  HBITMAP work = CreateCompatibleBitmap(target, w, h);
  HGDIOBJ oldWork = SelectObject(workDc, work);
  BitBlt(workDc, 0, 0, w, h, target, x, y, SRCCOPY);

  HDC pictureDc = CreateCompatibleDC(target);
  HDC maskDc = CreateCompatibleDC(target);
  HGDIOBJ oldPicture = SelectObject(pictureDc, bitmap_);
  HGDIOBJ oldMask = SelectObject(maskDc, mask);

  // Mask bits 1 become white and 0 black when combined with colour pixels.
  SetBkColor(workDc, RGB(255, 255, 255));
  SetTextColor(workDc, RGB(0, 0, 0));
  // XOR the picture in, AND with the mask, XOR again: where the mask is 1 the target comes back,
  // where it is 0 the picture remains.
  BitBlt(workDc, 0, 0, w, h, pictureDc, 0, 0, SRCINVERT);
  BitBlt(workDc, 0, 0, w, h, maskDc, 0, 0, SRCAND);
  BitBlt(workDc, 0, 0, w, h, pictureDc, 0, 0, SRCINVERT);

  BitBlt(target, x, y, w, h, workDc, 0, 0, SRCCOPY);

  SelectObject(maskDc, oldMask);
  SelectObject(pictureDc, oldPicture);
  SelectObject(workDc, oldWork);
  ::DeleteObject(work);
  ::DeleteObject(mask);
  DeleteDC(maskDc);
  DeleteDC(pictureDc);
  DeleteDC(workDc);
}
