/*
 * Double-buffers one WM_PAINT. The constructor begins the paint and, when a memory context and a
 * client-sized bitmap can both be made, points dc_ at them. Otherwise dc_ stays on the paint
 * context, and drawing goes straight to the window.
 */
#include "platform/win32/drawing/buffer_dc.h"

CBufferDC::CBufferDC(HWND window) : window_(window) {
  paintDc_ = BeginPaint(window_, &paint_);
  dc_ = paintDc_;
  if (paintDc_ == nullptr) return;
  GetClientRect(window_, &client_);
  memoryDc_ = CreateCompatibleDC(paintDc_);
  buffer_ =
      CreateCompatibleBitmap(paintDc_, client_.right - client_.left, client_.bottom - client_.top);
  if (memoryDc_ == nullptr || buffer_ == nullptr) {
    if (buffer_ != nullptr) DeleteObject(buffer_);
    if (memoryDc_ != nullptr) DeleteDC(memoryDc_);
    buffer_ = nullptr;
    memoryDc_ = nullptr;
    return;  // draw straight to the window rather than not at all
  }
  previousBitmap_ = SelectObject(memoryDc_, buffer_);
  dc_ = memoryDc_;
}

void CBufferDC::Flush() {
  if (memoryDc_ == nullptr) return;
  BitBlt(paintDc_, client_.left, client_.top, client_.right - client_.left,
         client_.bottom - client_.top, memoryDc_, 0, 0, SRCCOPY);
}

CBufferDC::~CBufferDC() {
  if (memoryDc_ != nullptr) {
    Flush();
    // The bitmap is deselected first, since GDI does not delete a bitmap still selected into a
    // context.
    SelectObject(memoryDc_, previousBitmap_);
    DeleteObject(buffer_);
    dc_ = paintDc_;
    DeleteDC(memoryDc_);
  }
  EndPaint(window_, &paint_);
}
