#include <gtest/gtest.h>

#include "platform/bmp_file.h"
#include "platform/sim/embedded_bitmaps.h"
#include "platform/win32/ports/win_resources.h"

namespace {

// The executable carries the program's resource script; the native build embeds the same
// files. Every bitmap must read back alike, whatever the display's depth.
TEST(ResourcesTest, EveryBitmapEqualsTheNativeEmbedding) {
  WinResources resources;
  int compared = 0;
  for (int id = 1; id <= 0xFFFF; ++id) {
    const EmbeddedBytes bytes = FindEmbeddedBitmap(id);
    if (bytes.data == nullptr) continue;
    SCOPED_TRACE(id);
    const Image embedded = DecodeBmp(bytes.data, bytes.size);
    ASSERT_FALSE(embedded.IsEmpty());
    EXPECT_EQ(resources.LoadBitmap(id), embedded);
    ++compared;
  }
  EXPECT_GT(compared, 30);
}

TEST(ResourcesTest, AnIdWithoutABitmapGivesAnEmptyPicture) {
  WinResources resources;
  for (int id : {0, -1, 65535, 70000, 1}) EXPECT_TRUE(resources.LoadBitmap(id).IsEmpty()) << id;
}

}  // namespace
