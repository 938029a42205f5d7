#include "platform/win32/ports/win_resources.h"

#include "platform/win32/image_bitmap_info.h"
#include "platform/win32/windows_api.h"

namespace {

constexpr int kLargestSide = 32767;

// The 24-bit bottom-up rows of a bitmap, the layout Image keeps.
Image ToImage(HBITMAP bitmap) {
  BITMAP info{};
  if (::GetObjectA(bitmap, sizeof(info), &info) != sizeof(info)) return {};
  if (info.bmWidth <= 0 || info.bmHeight <= 0 || info.bmWidth > kLargestSide ||
      info.bmHeight > kLargestSide)
    return {};
  Image image(info.bmWidth, info.bmHeight);
  BITMAPINFO format = ImageBitmapInfo(image.Width(), image.Height());
  HDC dc = ::CreateCompatibleDC(nullptr);
  const int rows = ::GetDIBits(dc, bitmap, 0, static_cast<UINT>(image.Height()), image.PixelRows(),
                               &format, DIB_RGB_COLORS);
  ::DeleteDC(dc);
  return rows == image.Height() ? image : Image();
}

}  // namespace

Image WinResources::LoadBitmap(int id) {
  if (id <= 0 || id > 0xFFFF) return {};  // not an integer resource name
  HINSTANCE module =
      module_ != 0 ? reinterpret_cast<HINSTANCE>(module_) : ::GetModuleHandleA(nullptr);
  HANDLE loaded =
      ::LoadImageA(module, MAKEINTRESOURCEA(id), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION);
  if (loaded == nullptr) return {};
  HBITMAP bitmap = static_cast<HBITMAP>(loaded);
  Image image = ToImage(bitmap);
  ::DeleteObject(bitmap);
  return image;
}
