// The picture buttons' hand cursor, read from a program file as data: two small files built
// beside this test, one carrying cursor 106 and one carrying only cursor 107.
#include "app/win32/hand_cursor.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

// Joins name to the test executable's folder, keeping the last slash or backslash. With no
// separator, npos + 1 wraps to 0 and name alone comes back.
std::string BesideThisTest(const std::string& name) {
  char path[MAX_PATH] = {};
  std::string text(path, GetModuleFileNameA(nullptr, path, MAX_PATH));
  return text.substr(0, text.find_last_of("\\/") + 1) + name;
}

struct CursorShape {
  POINT hotSpot{};
  std::vector<std::uint32_t> mask;  // top-down, 32 bits a pixel
  int width = 0;
};

// Gives the hot spot and mask as 32-bit pixels. If GetIconInfo fails, the shape stays empty with
// width 0, and the asserts below then fail.
CursorShape ShapeOf(HCURSOR cursor) {
  CursorShape shape;
  ICONINFO info{};
  if (!GetIconInfo(cursor, &info)) return shape;
  shape.hotSpot = {static_cast<LONG>(info.xHotspot), static_cast<LONG>(info.yHotspot)};
  BITMAP bitmap{};
  GetObjectA(info.hbmMask, sizeof bitmap, &bitmap);
  shape.width = bitmap.bmWidth;
  BITMAPINFO header{};
  header.bmiHeader.biSize = sizeof header.bmiHeader;
  header.bmiHeader.biWidth = bitmap.bmWidth;
  // A negative height makes GetDIBits return rows top-down, so mask[row * width + column] counts
  // rows from the top.
  header.bmiHeader.biHeight = -bitmap.bmHeight;
  header.bmiHeader.biPlanes = 1;
  header.bmiHeader.biBitCount = 32;
  shape.mask.resize(static_cast<std::size_t>(bitmap.bmWidth) * bitmap.bmHeight);
  HDC screen = GetDC(nullptr);
  GetDIBits(screen, info.hbmMask, 0, static_cast<UINT>(bitmap.bmHeight), shape.mask.data(), &header,
            DIB_RGB_COLORS);
  ReleaseDC(nullptr, screen);
  // GetIconInfo hands back bitmaps the caller must delete; hbmColor can be null.
  DeleteObject(info.hbmMask);
  if (info.hbmColor) DeleteObject(info.hbmColor);
  return shape;
}

TEST(HandCursor, TakenFromTheProgramFileElseTheSystemsHand) {
  const CursorShape system = ShapeOf(LoadCursorA(nullptr, MAKEINTRESOURCEA(32649)));
  ASSERT_FALSE(system.mask.empty());
  // The fallback cases are compared with this cursor, so its hot spot must differ from the file
  // cursor's 13,21.
  ASSERT_FALSE(system.hotSpot.x == 13 && system.hotSpot.y == 21);
  const struct {
    const char* file;
    bool carriesIt;
  } cases[] = {{"cursor_106.dll", true}, {"cursor_107.dll", false}, {"missing.dll", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    HCURSOR cursor = LoadHandCursor(BesideThisTest(c.file).c_str());
    ASSERT_TRUE(cursor);
    const CursorShape shape = ShapeOf(cursor);
    if (c.carriesIt) {
      EXPECT_EQ(shape.hotSpot.x, 13);
      EXPECT_EQ(shape.hotSpot.y, 21);
      // The file's band: rows 8 to 23 from the top are opaque (mask clear), row 2 is not.
      ASSERT_EQ(shape.width, 32);
      // The top byte is ignored. 15 * 32 + 5 is row 15, column 5, inside the band, while 2 * 32 +
      // 5 is row 2, above it.
      EXPECT_EQ(shape.mask[15 * 32 + 5] & 0xFFFFFF, 0u);
      EXPECT_EQ(shape.mask[2 * 32 + 5] & 0xFFFFFF, 0xFFFFFFu);
    } else {
      // Without cursor 106, even with no file at all, the result must equal the system cursor in
      // hot spot and in every mask pixel.
      EXPECT_EQ(shape.hotSpot.x, system.hotSpot.x);
      EXPECT_EQ(shape.hotSpot.y, system.hotSpot.y);
      EXPECT_EQ(shape.mask, system.mask);
    }
    DestroyCursor(cursor);
  }
}

}  // namespace
