/*
 * Converts between 24-bit uncompressed BMP bytes and Image, and reads or writes such files.
 * DecodeBmp checks both headers against the buffer's size before copying the pixel rows straight
 * into an Image, which keeps its rows in the same padded, bottom-up layout. EncodeBmp writes the
 * two headers and then those rows. ReadBmpFile and WriteBmpFile wrap the pair with file streams
 * and report success as a bool.
 */
#include "platform/bmp_file.h"

#include <cstring>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

constexpr std::size_t kFileHeaderSize = 14;
constexpr std::size_t kInfoHeaderSize = 40;
// Larger than any screen; keeps a damaged header from asking for gigabytes.
constexpr std::int64_t kLargestSide = 32767;

// Header fields are little-endian: byte 0 is the lowest.
std::uint32_t ReadU32(const std::uint8_t* p) {
  return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
         static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}
std::uint16_t ReadU16(const std::uint8_t* p) {
  return static_cast<std::uint16_t>(p[0] | p[1] << 8);
}
// The same four bytes read as a signed value, so a top-down height comes out negative.
std::int32_t ReadI32(const std::uint8_t* p) {
  return static_cast<std::int32_t>(ReadU32(p));
}

void PutU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}
void PutU16(std::vector<std::uint8_t>& out, std::uint16_t v) {
  out.push_back(static_cast<std::uint8_t>(v));
  out.push_back(static_cast<std::uint8_t>(v >> 8));
}

}  // namespace

Image DecodeBmp(const std::uint8_t* data, std::size_t size) {
  // Both headers must be present before any field is read at its fixed offset.
  if (data == nullptr || size < kFileHeaderSize + kInfoHeaderSize) return {};
  if (data[0] != 'B' || data[1] != 'M') return {};
  const std::uint32_t pixelOffset = ReadU32(data + 10);
  const std::uint8_t* info = data + kFileHeaderSize;
  const std::uint32_t infoSize = ReadU32(info);
  const std::int64_t width = ReadI32(info + 4);
  const std::int64_t height = ReadI32(info + 8);
  const std::uint16_t planes = ReadU16(info + 12);
  const std::uint16_t bitCount = ReadU16(info + 14);
  const std::uint32_t compression = ReadU32(info + 16);
  // Later header versions extend the 40-byte one; the fields above keep their meaning.
  if (infoSize < kInfoHeaderSize || infoSize > size - kFileHeaderSize) return {};
  // Only a single plane, 24 bits per pixel and no compression are accepted, so no palette or masks
  // ever need reading.
  if (planes != 1 || bitCount != 24 || compression != 0) return {};
  // A negative height would mean top-down rows.
  if (width <= 0 || height <= 0 || width > kLargestSide || height > kLargestSide) return {};

  const int w = static_cast<int>(width);
  const int h = static_cast<int>(height);
  // Widened before multiplying: for the largest accepted side the padded size is 98304 x 32767
  // bytes, past the int range.
  const std::uint64_t pixelBytes =
      static_cast<std::uint64_t>(Image::StrideFor(w)) * static_cast<std::uint64_t>(h);
  // Pixels must start after the headers, and the padded rows must fit in what follows; e.g. a 3 x
  // 2 picture has stride 12, so it needs 24 bytes from pixelOffset. pixelOffset is checked against
  // size first, so size - pixelOffset cannot wrap.
  if (pixelOffset < kFileHeaderSize + infoSize || pixelOffset > size ||
      pixelBytes > size - pixelOffset)
    return {};

  Image image(w, h);
  std::memcpy(image.PixelRows(), data + pixelOffset, static_cast<std::size_t>(pixelBytes));
  return image;
}

std::vector<std::uint8_t> EncodeBmp(const Image& image) {
  if (image.IsEmpty()) return {};
  const auto pixelBytes =
      static_cast<std::uint32_t>(image.RowStride()) * static_cast<std::uint32_t>(image.Height());
  // Pixel data starts right after the two headers, at byte 54.
  const auto offset = static_cast<std::uint32_t>(kFileHeaderSize + kInfoHeaderSize);
  std::vector<std::uint8_t> out;
  out.reserve(offset + pixelBytes);
  out.push_back('B');
  out.push_back('M');
  PutU32(out, offset + pixelBytes);
  PutU32(out, 0);  // reserved
  PutU32(out, offset);
  PutU32(out, static_cast<std::uint32_t>(kInfoHeaderSize));
  PutU32(out, static_cast<std::uint32_t>(image.Width()));
  PutU32(out, static_cast<std::uint32_t>(image.Height()));  // positive: bottom-up
  PutU16(out, 1);                                           // planes
  PutU16(out, 24);                                          // bits per pixel
  PutU32(out, 0);                                           // uncompressed
  // The image size field: the padded rows as StrideFor lays them out.
  PutU32(out, pixelBytes);
  PutU32(out, 2835);  // 72 dpi, as pixels per metre
  PutU32(out, 2835);
  PutU32(out, 0);  // no palette
  PutU32(out, 0);
  out.insert(out.end(), image.PixelRows(), image.PixelRows() + pixelBytes);
  return out;
}

bool ReadBmpFile(const std::string& path, Image& out) {
  // Cleared first, so every early return leaves out empty.
  out = Image();
  // A folder opens like a file on some systems and then fails on the first read, which the
  // stream reports by throwing; a path that is not a regular file is simply not a bitmap.
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) return false;
  try {
    std::ifstream file(path, std::ios::binary);
    if (!file) return false;
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)),
                                          std::istreambuf_iterator<char>());
    out = DecodeBmp(bytes.data(), bytes.size());
  } catch (const std::exception&) {
    out = Image();
  }
  // Success is judged by the decoded picture, so a rejected or unreadable file gives false.
  return !out.IsEmpty();
}

bool WriteBmpFile(const std::string& path, const Image& image) {
  const std::vector<std::uint8_t> bytes = EncodeBmp(image);
  if (bytes.empty()) return false;
  // trunc discards the old contents, so nothing of a longer earlier file remains.
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  if (!file) return false;
  file.write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(file);
}
