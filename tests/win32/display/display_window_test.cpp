/*
 * Checks the program's GDI drawing against its own software composition. CTransBmp's transparent
 * draw and DisplayCanvas must each match ImageSurface exactly. A real subclassed static control
 * must match DisplayScene's paint pixel for pixel, except inside the number boxes, where GDI
 * letters stand in for the bitmap font. Capture reads any device context's area back into an Image
 * through a DIB section. The last test makes visible windows and reads the screen, so it needs a
 * desktop.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "app/win32/display_paint.h"
#include "platform/win32/drawing/trans_bmp.h"
#include "platform/win32/image_bitmap_info.h"
#include "platform/win32/windows_api.h"
#include "png_file.h"
#include "tests/unit/display/display_scene.h"

namespace {

constexpr Colour kTarget = Rgb(10, 20, 30);

// Reads the device context's area into a picture.
Image Capture(HDC source, int x, int y, int width, int height) {
  Image image(width, height);
  HDC memory = CreateCompatibleDC(source);
  // The DIB takes the Image's own row layout, so its bits copy straight into PixelRows.
  BITMAPINFO info = ImageBitmapInfo(width, height);
  void* bits = nullptr;
  HBITMAP dib = CreateDIBSection(memory, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  HGDIOBJ old = SelectObject(memory, dib);
  BitBlt(memory, 0, 0, width, height, source, x, y, SRCCOPY);
  // GDI may batch the BitBlt; the flush makes the DIB's bits final before they are copied.
  GdiFlush();
  std::memcpy(image.PixelRows(), bits,
              static_cast<std::size_t>(image.RowStride()) * static_cast<std::size_t>(height));
  // The old bitmap goes back in before the DIB is deleted, as GDI does not delete a bitmap still
  // selected into a DC.
  SelectObject(memory, old);
  DeleteObject(dib);
  DeleteDC(memory);
  return image;
}

// Draws through CTransBmp on a memory bitmap filled with kTarget, and reads the result back.
Image DrawnByGdi(const Image& picture, int x, int y, int width, int height) {
  // The screen DC only serves as the model for the memory DC.
  HDC screen = GetDC(nullptr);
  HDC memory = CreateCompatibleDC(screen);
  CTransBmp target;
  target.FromImage(Image(width, height, kTarget));
  // The kTarget-filled bitmap becomes the memory DC's surface, so the transparent draw lands on
  // it.
  HGDIOBJ old = SelectObject(memory, target.Handle());
  CTransBmp bitmap;
  bitmap.FromImage(picture);
  bitmap.DrawTransparent(memory, x, y);
  // Read back while the target is still selected.
  const Image result = Capture(memory, 0, 0, width, height);
  SelectObject(memory, old);
  DeleteDC(memory);
  ReleaseDC(nullptr, screen);
  return result;
}

std::string Artifacts() {
  const char* dir = std::getenv("CORVANE_ARTIFACTS");
  // Without CORVANE_ARTIFACTS the PNGs go to the current folder.
  return dir != nullptr ? dir : ".";
}

// Only exact white (255, 255, 255) lets the target through; 254 in any channel, as at (1, 0) and
// (2, 2), is drawn like any other colour.
TEST(TransBmpTest, MaskStepsKeepTheTargetUnderPureWhiteOnly) {
  Image picture(4, 3, Rgb(200, 30, 40));
  picture.SetPixel(0, 0, Rgb(255, 255, 255));
  picture.SetPixel(1, 0, Rgb(254, 254, 254));
  picture.SetPixel(2, 2, Rgb(255, 255, 254));
  Image expected(8, 6, kTarget);
  ImageSurface(expected).DrawTransparent(picture, 3, 2);
  EXPECT_EQ(expected, DrawnByGdi(picture, 3, 2, 8, 6));
  // Partly outside: only the inside changes.
  Image clipped(8, 6, kTarget);
  // The 4 x 3 picture at (6, -1) covers x 6 to 9 and y -1 to 1, so only columns 6 and 7 of rows 0
  // and 1 fall inside the 8 x 6 target.
  ImageSurface(clipped).DrawTransparent(picture, 6, -1);
  EXPECT_EQ(clipped, DrawnByGdi(picture, 6, -1, 8, 6));
  // All white leaves the target; no white is an opaque rectangle.
  EXPECT_EQ(Image(8, 6, kTarget), DrawnByGdi(Image(5, 5, Rgb(255, 255, 255)), 1, 1, 8, 6));
  Image opaque(8, 6, kTarget);
  opaque.FillRect(Rect{1, 1, 5, 5}, Rgb(1, 2, 3));
  EXPECT_EQ(opaque, DrawnByGdi(Image(5, 5, Rgb(1, 2, 3)), 1, 1, 8, 6));
}

// What the subclassed control paints with, as the program's display host keeps it.
struct DisplayControl {
  // A reference: a DisplayControl must not outlive the display it points at.
  TovelDisplay& display;
  DisplayCanvas canvas;
};

TEST(DisplayCanvasTest, ComposesAsTheNativeSurfaceDoesAndKeepsItsPicture) {
  Image picture(5, 4, Rgb(200, 30, 40));
  picture.SetPixel(0, 0, Rgb(255, 255, 255));
  picture.SetPixel(2, 1, Rgb(255, 255, 255));
  picture.SetPixel(4, 3, Rgb(254, 255, 255));
  Image background(7, 6, Rgb(1, 2, 3));
  background.SetPixel(6, 5, Rgb(9, 9, 9));
  HDC screen = GetDC(nullptr);
  DisplayCanvas canvas;
  ASSERT_TRUE(canvas.Prepare(screen, 9, 7));
  Image expected(9, 7);
  ImageSurface native(expected);
  // Inside, across every edge, and wholly outside.
  for (DrawingSurface* surface :
       {static_cast<DrawingSurface*>(&canvas), static_cast<DrawingSurface*>(&native)}) {
    surface->CopyPicture(background, 1, 1, 10, 10, 3, 2);
    surface->CopyPicture(background, -2, 0, 4, 3, 0, 0);
    surface->DrawTransparent(picture, 1, 1);
    surface->DrawTransparent(picture, -2, 5);
    surface->DrawTransparent(picture, 6, -1);
    // At (20, 20) the picture lies wholly outside the 9 x 7 canvas and must change nothing.
    surface->DrawTransparent(picture, 20, 20);
  }
  // Pending GDI drawing is flushed before the canvas's DC is read.
  GdiFlush();
  EXPECT_EQ(expected, Capture(canvas.Dc(), 0, 0, 9, 7));
  // The same size keeps the picture; a new size starts a new one.
  ASSERT_TRUE(canvas.Prepare(screen, 9, 7));
  EXPECT_EQ(expected, Capture(canvas.Dc(), 0, 0, 9, 7));
  ASSERT_TRUE(canvas.Prepare(screen, 4, 3));
  EXPECT_EQ(4, canvas.Width());
  EXPECT_EQ(3, canvas.Height());
  // A zero width is refused.
  EXPECT_FALSE(canvas.Prepare(screen, 0, 3));
  ReleaseDC(nullptr, screen);
}

LRESULT CALLBACK DisplayProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                             DWORD_PTR data) {
  LRESULT result = 0;
  // data is the DisplayControl pointer handed to SetWindowSubclass.
  auto* control = reinterpret_cast<DisplayControl*>(data);
  // HandleDisplayMessage fills result and returns true for the messages it takes; the rest go to
  // the default subclass procedure.
  if (HandleDisplayMessage(window, message, control->display, control->canvas, result))
    return result;
  return DefSubclassProc(window, message, wParam, lParam);
}

void Pump(int milliseconds) {
  // Dispatches every queued message, in 10 ms rounds, until about the given time has passed.
  const DWORD end = GetTickCount() + static_cast<DWORD>(milliseconds);
  MSG msg;
  while (GetTickCount() < end) {
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&msg);
      DispatchMessageA(&msg);
    }
    Sleep(10);
  }
}

// The text boxes of the numbers; GDI letters and our bitmap font differ there by design.
bool InTextBox(const TovelDisplay& display, int x, int y, bool bidShown) {
  for (int s = 0; s < 4; ++s) {
    // Positions 65 to 68 are four 20 x 20 boxes; at (100, 50) a box covers x 100 to 119 and y 50
    // to 69.
    const Point p = display.positions[static_cast<std::size_t>(65 + s)];
    if (x >= p.x && x < p.x + 20 && y >= p.y && y < p.y + 20) return true;
  }
  const Point b = display.positions[41];
  // The bid box counts only while the bid shows, and only its 16 x 16 inside, one pixel in from
  // its position.
  return bidShown && x >= b.x + 1 && x < b.x + 17 && y >= b.y + 1 && y < b.y + 17;
}

TEST(DisplayWindowTest, RealControlMatchesTheNativeComposition) {
  // The reference scene has its status and hint set before its one software paint.
  DisplayScene native;
  SetUpMidDeal(native.state);
  native.display.SetStatus(Status({41, 14}));
  native.display.SetHint({4});
  const Image expected = native.Paint();

  DisplayScene real;
  // The same deal, but its status and hint are set only after the control is attached, so the
  // change reaches the screen through the control's own paint.
  SetUpMidDeal(real.state);

  // A skinned main window with the display as its static control at (8, 11).
  HINSTANCE instance = GetModuleHandleA(nullptr);
  HWND window = CreateWindowExA(0, "STATIC", "", WS_POPUP | WS_VISIBLE, 200, 150, 227, 502, nullptr,
                                nullptr, instance, nullptr);
  ASSERT_NE(nullptr, window);
  HWND control =
      CreateWindowExA(0, "STATIC", "", WS_CHILD | WS_VISIBLE, 8, 11, kDisplayWidth, kDisplayHeight,
                      window, reinterpret_cast<HMENU>(1009), instance, nullptr);
  ASSERT_NE(nullptr, control);
  DisplayControl painted{real.display, {}};
  // painted must stay alive while the subclass is set; the subclass is removed before the windows
  // are destroyed.
  SetWindowSubclass(control, DisplayProc, 1, reinterpret_cast<DWORD_PTR>(&painted));
  AttachDisplay(control, real.display);
  // Lets the control's first messages and paint go through before the change.
  Pump(200);
  real.display.SetStatus(Status({41, 14}));
  real.display.SetHint({4});
  // Paints any invalid area right away instead of waiting for the queue.
  UpdateWindow(control);
  Pump(300);

  POINT origin{0, 0};
  ClientToScreen(control, &origin);
  HDC screen = GetDC(nullptr);
  // Read from the screen, so the window must show unobscured at its place.
  const Image shown = Capture(screen, origin.x, origin.y, kDisplayWidth, kDisplayHeight);
  ReleaseDC(nullptr, screen);
  // Both pictures are kept for a person to compare when the test fails.
  png_file::Write(Artifacts() + "/display_gdi.png", shown);
  png_file::Write(Artifacts() + "/display_native.png", expected);

  int differing = 0;
  int inkInBoxes = 0;
  for (int y = 0; y < kDisplayHeight; ++y) {
    for (int x = 0; x < kDisplayWidth; ++x) {
      // Text-box pixels are left out of the comparison; black ones there count as the real font's
      // ink.
      if (InTextBox(native.display, x, y, true)) {
        inkInBoxes += shown.PixelAt(x, y) == Rgb(0, 0, 0) ? 1 : 0;
        continue;
      }
      // Every differing pixel is counted, but only the first five are reported.
      if (shown.PixelAt(x, y) != expected.PixelAt(x, y) && differing++ < 5) {
        ADD_FAILURE() << "pixel (" << x << ", " << y << ")";
      }
    }
  }
  EXPECT_EQ(0, differing);
  EXPECT_GT(inkInBoxes, 20);  // the real font drew the counts and the bid
  EXPECT_EQ(1, real.display.paintCount);

  RemoveWindowSubclass(control, DisplayProc, 1);
  DestroyWindow(window);
}

}  // namespace
