#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/image.h"

// 24-bit, bottom-up, uncompressed BMP files: the format of our bitmap resources and templates.
// Anything else (other depths, compression, top-down rows, a damaged or cut-off file) is
// rejected with an empty image rather than guessed at.

Image DecodeBmp(const std::uint8_t* data, std::size_t size);
std::vector<std::uint8_t> EncodeBmp(const Image& image);  // empty for an empty image

bool ReadBmpFile(const std::string& path, Image& out);  // out is empty on failure
bool WriteBmpFile(const std::string& path, const Image& image);
