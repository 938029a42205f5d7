/*
 * Serialises IconImages as one icon file: a 6-byte header (0, type 1, image count), a 16-byte
 * directory entry per image, then each image's body. Every body is built first so that each entry
 * can record its body's byte size and file offset. All numbers are written little-endian through
 * Put16 and Put32.
 */
#include "icon_file.h"

#include <cstdio>

namespace {

// Writes the low byte first; only the low 16 bits of v are kept.
void Put16(std::vector<std::uint8_t>& out, std::uint32_t v) {
  out.push_back(static_cast<std::uint8_t>(v));
  out.push_back(static_cast<std::uint8_t>(v >> 8));
}
void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  Put16(out, v & 0xFFFF);
  Put16(out, v >> 16);
}

// One image as the file stores it: a bitmap header of double height, the colour rows bottom-up,
// then the mask rows (set where the picture is transparent), each padded to 4 bytes.
std::vector<std::uint8_t> ImageBytes(const IconImage& image) {
  const int n = image.size;
  // One mask bit per pixel, with each row rounded up to whole 32-bit words: n = 16 or 32 gives 4
  // bytes, n = 33 gives 8.
  const int maskStride = ((n + 31) / 32) * 4;
  std::vector<std::uint8_t> out;
  Put32(out, 40);
  Put32(out, static_cast<std::uint32_t>(n));
  Put32(out, static_cast<std::uint32_t>(2 * n));
  Put16(out, 1);
  Put16(out, 32);
  Put32(out, 0);
  // The pixel data size is the colour rows plus the mask rows: for n = 32, 32*32*4 + 4*32 = 4224.
  Put32(out, static_cast<std::uint32_t>(n * n * 4 + maskStride * n));
  for (int i = 0; i < 4; ++i) Put32(out, 0);
  for (int y = n - 1; y >= 0; --y)
    for (int x = 0; x < n; ++x) Put32(out, image.argb[static_cast<std::size_t>(y * n + x)]);
  for (int y = n - 1; y >= 0; --y) {
    std::vector<std::uint8_t> row(static_cast<std::size_t>(maskStride), 0);
    for (int x = 0; x < n; ++x)
      if ((image.argb[static_cast<std::size_t>(y * n + x)] >> 24) == 0)
        row[static_cast<std::size_t>(x / 8)] |= static_cast<std::uint8_t>(0x80 >> (x % 8));
    out.insert(out.end(), row.begin(), row.end());
  }
  return out;
}

}  // namespace

bool WriteIconFile(const std::string& path, const std::vector<IconImage>& images) {
  std::vector<std::uint8_t> file;
  Put16(file, 0);
  Put16(file, 1);
  Put16(file, static_cast<std::uint32_t>(images.size()));
  std::vector<std::vector<std::uint8_t>> bodies;
  for (const IconImage& image : images) bodies.push_back(ImageBytes(image));
  // The first body starts after the header and all directory entries: two images give 6 + 2*16 =
  // 38.
  std::uint32_t offset = static_cast<std::uint32_t>(6 + 16 * images.size());
  for (std::size_t i = 0; i < images.size(); ++i) {
    file.push_back(static_cast<std::uint8_t>(images[i].size));
    file.push_back(static_cast<std::uint8_t>(images[i].size));
    file.push_back(0);  // no palette
    file.push_back(0);
    Put16(file, 1);
    Put16(file, 32);
    Put32(file, static_cast<std::uint32_t>(bodies[i].size()));
    Put32(file, offset);
    offset += static_cast<std::uint32_t>(bodies[i].size());
  }
  for (const auto& body : bodies) file.insert(file.end(), body.begin(), body.end());
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  const bool ok = std::fwrite(file.data(), 1, file.size(), f) == file.size();
  // Returns false on a short write or a failed close; the file is closed in both cases.
  return std::fclose(f) == 0 && ok;
}
