/*
 * Checks that the simulated desktop serves each numbered .bmp file in the bitmap folder as the
 * bitmap with that number, pixel for pixel, and gives an empty image for ids with no file.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/bmp_file.h"
#include "platform/sim/sim_desktop.h"

namespace {

TEST(SimResources, EveryBitmapFileLoadsByItsId) {
  SimDesktop desktop;
  int checked = 0;
  for (const auto& entry : std::filesystem::directory_iterator(CORVANE_BITMAP_DIR)) {
    const std::filesystem::path path = entry.path();
    const std::string stem = path.stem().string();
    // Only .bmp files whose name is digits alone are compared, so a name like 12a.bmp or 12.png is
    // passed over.
    if (path.extension() != ".bmp" || stem.find_first_not_of("0123456789") != std::string::npos)
      continue;
    Image fromFile;
    ASSERT_TRUE(ReadBmpFile(path.string(), fromFile)) << path;
    EXPECT_TRUE(desktop.LoadBitmap(std::stoi(stem)) == fromFile) << path;
    ++checked;
  }
  // The count goes into the test report, so it shows how many bitmaps were compared.
  RecordProperty("bitmaps", checked);
}

TEST(SimResources, UnknownIdGivesAnEmptyImage) {
  SimDesktop desktop;
  EXPECT_TRUE(desktop.LoadBitmap(-1).IsEmpty());
  EXPECT_TRUE(desktop.LoadBitmap(65535).IsEmpty());
}

}  // namespace
