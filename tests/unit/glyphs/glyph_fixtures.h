/*
 * Provides fixtures for reading glyphs. SnapshotPlatform answers every platform query with fixed
 * values and loads bitmaps from files, Picture builds images from text rows, and ReadCardText
 * repeats the reader's ink loop over one rectangle. A test builds a ScreenToolkit and a TextRecog
 * on SnapshotPlatform::platform, fills the toolkit's snapshot, then calls ReadCardText on rank and
 * suit rectangles.
 */
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/bmp_file.h"
#include "platform/platform.h"
#include "screen/text_recog.h"
#include "screen/toolkit/screen_toolkit.h"

// White is the background passed to glyph reading; ReadCardText tries the three inks in the order
// red, dark red, black.
constexpr Colour kWhite = Rgb(255, 255, 255);
constexpr Colour kRed = Rgb(172, 15, 16);
constexpr Colour kDarkRed = Rgb(98, 9, 9);
constexpr Colour kBlackInk = Rgb(0, 0, 0);

// Just enough of a platform for reading: the browser's pixels are the toolkit's snapshot, and
// bitmap resources are the committed files under res/bitmaps.
class SnapshotPlatform : public WindowSystem,
                         public ScreenCapture,
                         public InputPort,
                         public Clock,
                         public Resources {
 public:
  // Every window query answers for kBrowser, and client and screen coordinates are the same.
  static constexpr WindowHandle kDesktop = 1;
  static constexpr WindowHandle kBrowser = 2;

  std::vector<WindowHandle> TopLevelWindows() override { return {kBrowser}; }
  std::vector<WindowHandle> ChildWindows(WindowHandle) override { return {}; }
  std::string ClassName(WindowHandle, int) override { return ""; }
  std::string WindowText(WindowHandle, int) override { return ""; }
  std::uint32_t Style(WindowHandle) override { return kStyleVisible; }
  bool IsWindow(WindowHandle) override { return true; }
  bool IsWindowVisible(WindowHandle) override { return true; }
  bool IsIconic(WindowHandle) override { return false; }
  WindowHandle DesktopWindow() override { return kDesktop; }
  WindowHandle Parent(WindowHandle) override { return 0; }
  bool GetWindowRect(WindowHandle, Rect& rect) override {
    // Every window is 900 by 600 at the origin, the same size as the snapshot the card tests
    // paint.
    rect = {0, 0, 900, 600};
    return true;
  }
  Point ClientToScreen(WindowHandle, Point p) override { return p; }
  Point ScreenToClient(WindowHandle, Point p) override { return p; }
  WindowHandle WindowFromPoint(Point) override { return kBrowser; }
  WindowHandle ForegroundWindow() override { return kBrowser; }
  bool SetForegroundWindow(WindowHandle) override { return true; }
  bool ResizeWindow(WindowHandle, int, int) override { return true; }
  WindowHandle FindWindow(const std::string&, const std::string&) override { return 0; }
  Image CaptureScreen(Rect) override { return {}; }
  unsigned SendInput(const InputRecord&) override { return 1; }
  bool SetCursorPos(Point) override { return true; }
  Point GetCursorPos() override { return {}; }
  std::int16_t GetAsyncKeyState(int) override { return 0; }
  int GetSystemMetrics(int) override { return 0; }
  std::uint32_t TickCount() override { return 0; }
  void Sleep(std::uint32_t) override {}
  void PumpMessages() override {}
  Image LoadBitmap(int id) override {
    Image bitmap;
    // The result of ReadBmpFile is ignored, so a failed read shows only in the image it leaves
    // behind.
    ReadBmpFile(std::string(CORVANE_SOURCE_DIR) + "/res/bitmaps/" + std::to_string(id) + ".bmp",
                bitmap);
    return bitmap;
  }

  // Passes this object for all five interfaces. It is declared after nothing it depends on, so it
  // can be built along with the object.
  Platform platform{*this, *this, *this, *this, *this};
};

// A picture from rows of characters: '#' is ink, 'o' a near-ink pixel, '.' white.
inline Image Picture(const std::vector<std::string>& rows, Colour ink, Colour nearInk = kWhite) {
  // The width comes from the first row, so rows must not be empty and every row must be at least
  // that long.
  Image picture(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()), kWhite);
  for (int y = 0; y < picture.Height(); ++y) {
    for (int x = 0; x < picture.Width(); ++x) {
      if (rows[y][x] == '#') picture.SetPixel(x, y, ink);
      if (rows[y][x] == 'o') picture.SetPixel(x, y, nearInk);
    }
  }
  return picture;
}

inline std::string WithoutDots(const std::string& text) {
  std::string out;
  // Removes every '.' from the text and keeps every other character in order.
  std::copy_if(text.begin(), text.end(), std::back_inserter(out), [](char c) { return c != '.'; });
  return out;
}

// The card reader's ink loop for one rank or suit rectangle: each ink present with at least 3
// pixels is read in turn until one gives a recognised glyph; a suit is read from its own capture
// with a green frame painted over its border.
inline std::string ReadCardText(ScreenToolkit& toolkit, TextRecog& recog, Rect rect, bool suit) {
  // Switches the recogniser to one target for suits and another for ranks before any read.
  recog.SetTarget(SnapshotPlatform::kBrowser, suit ? 2003 : 2002);
  Image capture;
  Rect whole;
  if (suit) {
    capture = toolkit.CaptureRegion(SnapshotPlatform::kBrowser, rect);
    whole = {0, 0, capture.Width() - 1, capture.Height() - 1};
    // A suit is read from its own capture, with coordinates starting at 0. whole is treated as an
    // inclusive rectangle, so it ends at width-1 and height-1.
    OutlineInBitmap(capture, whole);
  }
  for (Colour ink : {kRed, kDarkRed, kBlackInk}) {
    const int count = suit ? CountColourInBitmapRegion(capture, ink, whole, 25)
                           : toolkit.CountColour(SnapshotPlatform::kBrowser, ink, rect, 25);
    // An ink with fewer than 3 pixels within 25 is skipped. For example, a black spade skips red
    // and dark red and is read with black.
    if (count < 3) continue;
    const std::string text =
        suit ? recog.ReadGlyphsInBitmap(whole, capture, ink, kWhite, 25, 1, true)
             : recog.ReadGlyphs(rect, ink, kWhite, 25, 1, true);
    // The first ink whose text has any character other than '.' wins; if no ink gives one, the
    // result is empty.
    if (!WithoutDots(text).empty()) return WithoutDots(text);
  }
  return "";
}
