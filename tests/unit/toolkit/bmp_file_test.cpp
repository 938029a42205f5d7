/*
 * Tests reading and writing 24-bit uncompressed BMP data: round trips through bytes and through
 * files, rows stored bottom up with blue first, and rejection of damaged or unsupported headers.
 * Failed reads of missing paths and folders also leave the target picture empty.
 */
#include "platform/bmp_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

namespace {

// Channels vary with both x and y, so a swapped row or column shows up as a mismatch.
Image Sample(int w, int h) {
  Image image(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) image.SetPixel(x, y, Rgb(x * 9, y * 5, x + y));
  return image;
}

TEST(BmpFile, RoundTripsThroughBytesAndFiles) {
  for (int w : {1, 2, 3, 4, 5, 19}) {
    const Image image = Sample(w, 7);
    const std::vector<std::uint8_t> bytes = EncodeBmp(image);
    // The encoding is the 54-byte header followed by seven padded rows of StrideFor(w) bytes each;
    // widths 1 to 5 cover every amount of row padding.
    ASSERT_EQ(bytes.size(), 54u + static_cast<std::size_t>(Image::StrideFor(w)) * 7u);
    EXPECT_TRUE(DecodeBmp(bytes.data(), bytes.size()) == image) << w;
  }
  const std::string path =
      testing::TempDir() + "bmp_file_test_" + std::to_string(getpid()) + ".bmp";
  const Image image = Sample(13, 4);
  ASSERT_TRUE(WriteBmpFile(path, image));
  Image read;
  ASSERT_TRUE(ReadBmpFile(path, read));
  EXPECT_TRUE(read == image);
  std::remove(path.c_str());

  // Once the file is removed the read fails and empties the target, and an empty picture is not
  // written.
  EXPECT_FALSE(ReadBmpFile(path, read));
  EXPECT_TRUE(read.IsEmpty());
  EXPECT_FALSE(WriteBmpFile(path, Image()));
}

TEST(BmpFile, TopLeftPixelComesFromTheLastStoredRow) {
  Image image(2, 2);
  image.SetPixel(0, 0, Rgb(10, 20, 30));
  const std::vector<std::uint8_t> bytes = EncodeBmp(image);
  // Stored row 1 (the top row) starts after the header and one padded row of 8 bytes.
  EXPECT_EQ(bytes[54 + 8], 30);  // blue first
  // The byte two places after the blue one is the red channel of pixel (0, 0).
  EXPECT_EQ(bytes[54 + 10], 10);
}

TEST(BmpFile, RejectsWhatItDoesNotRead) {
  const std::vector<std::uint8_t> good = EncodeBmp(Sample(5, 3));
  // Copies the valid encoding and overwrites the bytes at offset with value, so each case breaks
  // one field.
  auto patched = [&](std::size_t offset, std::vector<std::uint8_t> value) {
    std::vector<std::uint8_t> bytes = good;
    std::memcpy(bytes.data() + offset, value.data(), value.size());
    return bytes;
  };
  struct Case {
    const char* what;
    std::vector<std::uint8_t> bytes;
  };
  // Offsets follow the BMP header layout: 0 signature, 10 pixel data offset, 14 info header size,
  // 18 width, 22 height (negative means rows stored top down), 26 planes, 28 bits per pixel, 30
  // compression.
  const Case cases[] = {
      {"empty", {}},
      {"header only", std::vector<std::uint8_t>(good.begin(), good.begin() + 54)},
      {"cut short", std::vector<std::uint8_t>(good.begin(), good.end() - 1)},
      {"not BM", patched(0, {'M', 'B'})},
      {"32 bits", patched(28, {32, 0})},
      {"8 bits", patched(28, {8, 0})},
      {"compressed", patched(30, {1, 0, 0, 0})},
      {"top-down", patched(22, {0xFD, 0xFF, 0xFF, 0xFF})},
      {"zero width", patched(18, {0, 0, 0, 0})},
      {"huge width", patched(18, {0xFF, 0xFF, 0xFF, 0x7F})},
      {"huge height", patched(22, {0xFF, 0xFF, 0, 0})},
      {"pixels past the end", patched(10, {0xF0, 0xFF, 0xFF, 0xFF})},
      {"pixels inside header", patched(10, {20, 0, 0, 0})},
      {"info header too big", patched(14, {0xFF, 0xFF, 0, 0})},
      {"info header too small", patched(14, {12, 0, 0, 0})},
      {"two planes", patched(26, {2, 0})},
  };
  for (const Case& c : cases)
    EXPECT_TRUE(DecodeBmp(c.bytes.data(), c.bytes.size()).IsEmpty()) << c.what;
  // A null pointer with a nonzero size also gives an empty image.
  EXPECT_TRUE(DecodeBmp(nullptr, 100).IsEmpty());
}

TEST(BmpFile, AFolderOrAMissingPathReadsAsNoPicture) {
  Image read(3, 3);
  // A folder path and an empty path both fail and clear a picture that held pixels.
  EXPECT_FALSE(ReadBmpFile(testing::TempDir(), read));
  EXPECT_TRUE(read.IsEmpty());
  EXPECT_FALSE(ReadBmpFile("", read));
  EXPECT_TRUE(read.IsEmpty());
}

}  // namespace
