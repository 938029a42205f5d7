/*
 * Encodes an Image as a PNG without compression. Write lays each row out as a filter byte followed
 * by red, green and blue bytes, and wraps those bytes in a zlib stream of stored deflate blocks
 * ending in an Adler-32 checksum. It then emits the signature and the IHDR, IDAT and IEND chunks.
 * Chunk prefixes each chunk with its length and closes it with a Crc over its type and data. Put32
 * writes every multi-byte field big-endian.
 */
#pragma once

#include <array>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/image.h"

// Writes a picture as an uncompressed PNG (stored deflate blocks): enough for screenshots that
// a person opens, without an image library.
namespace png_file {

// Bitwise CRC-32 as PNG chunks use it. 0u - (crc & 1u) is all ones when the low bit is set and
// zero otherwise, so the polynomial is xored in only then.
inline std::uint32_t Crc(const std::uint8_t* data, std::size_t size, std::uint32_t crc = 0) {
  crc = ~crc;
  for (std::size_t i = 0; i < size; ++i) {
    crc ^= data[i];
    for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

inline void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(v >> shift));
}

inline void Chunk(std::vector<std::uint8_t>& out, const char* type,
                  const std::vector<std::uint8_t>& data) {
  Put32(out, static_cast<std::uint32_t>(data.size()));
  std::vector<std::uint8_t> body(type, type + 4);
  body.insert(body.end(), data.begin(), data.end());
  out.insert(out.end(), body.begin(), body.end());
  Put32(out, Crc(body.data(), body.size()));
}

inline bool Write(const std::string& path, const Image& image) {
  std::vector<std::uint8_t> raw;  // filter byte 0, then red, green, blue per pixel
  for (int y = 0; y < image.Height(); ++y) {
    raw.push_back(0);
    for (int x = 0; x < image.Width(); ++x) {
      const Colour c = image.PixelAt(x, y);
      raw.push_back(static_cast<std::uint8_t>(RedOf(c)));
      raw.push_back(static_cast<std::uint8_t>(GreenOf(c)));
      raw.push_back(static_cast<std::uint8_t>(BlueOf(c)));
    }
  }
  std::vector<std::uint8_t> z = {0x78, 0x01};
  // Adler-32 over the uncompressed bytes, which zlib places after the deflate data.
  std::uint32_t a = 1, b = 0;
  for (std::uint8_t v : raw) {
    a = (a + v) % 65521;
    b = (b + a) % 65521;
  }
  // Splits raw into stored blocks of at most 65535 bytes, and the at == 0 test still emits one
  // final empty block for an empty image. A 300x300 image gives 300 * 901 = 270300 bytes: four
  // full blocks and a final one of 8160.
  for (std::size_t at = 0; at < raw.size() || at == 0; at += 65535) {
    const std::size_t n = std::min<std::size_t>(65535, raw.size() - at);
    // A header byte of 1 marks the final block; LEN and its ones' complement NLEN follow, each low
    // byte first.
    z.push_back(at + n >= raw.size() ? 1 : 0);
    z.push_back(static_cast<std::uint8_t>(n));
    z.push_back(static_cast<std::uint8_t>(n >> 8));
    z.push_back(static_cast<std::uint8_t>(~n));
    z.push_back(static_cast<std::uint8_t>(~n >> 8));
    z.insert(z.end(), raw.begin() + static_cast<std::ptrdiff_t>(at),
             raw.begin() + static_cast<std::ptrdiff_t>(at + n));
    if (raw.empty()) break;
  }
  Put32(z, (b << 16) | a);
  std::vector<std::uint8_t> header;
  Put32(header, static_cast<std::uint32_t>(image.Width()));
  Put32(header, static_cast<std::uint32_t>(image.Height()));
  // Bit depth 8 and colour type 2, then compression, filter and interlace all 0, matching the
  // filter-0 rows built above.
  header.insert(header.end(), {8, 2, 0, 0, 0});  // 8-bit RGB
  std::vector<std::uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  Chunk(out, "IHDR", header);
  Chunk(out, "IDAT", z);
  Chunk(out, "IEND", {});
  FILE* f = std::fopen(path.c_str(), "wb");
  if (f == nullptr) return false;
  const bool ok = std::fwrite(out.data(), 1, out.size(), f) == out.size();
  // Returns true only if every byte was written and the file then closed without error.
  return std::fclose(f) == 0 && ok;
}

}  // namespace png_file
