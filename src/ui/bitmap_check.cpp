// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
#include "ui/bitmap_check.h"

#include <algorithm>
#include <cstddef>

namespace ui {

namespace {

enum Compression : std::uint32_t { kRgb = 0, kRle8 = 1, kRle4 = 2, kBitFields = 3 };

constexpr std::size_t kFileHeader = 14;
constexpr std::uint32_t kCoreHeader = 12;  // the old header: 16-bit sides, no compression
constexpr std::uint32_t kOs2Header = 64;   // its compression 3 is not bit fields
constexpr std::uint32_t kV4Header = 108;   // from here on, the bit-field masks lie inside

std::uint32_t u16(std::string_view b, std::size_t at) {
  return static_cast<std::uint32_t>(static_cast<unsigned char>(b[at])) |
         static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 1])) << 8;
}

std::uint32_t u32(std::string_view b, std::size_t at) {
  return u16(b, at) | u16(b, at + 2) << 16;
}

std::int32_t i32(std::string_view b, std::size_t at) {
  return static_cast<std::int32_t>(u32(b, at));
}

bool knownHeaderSize(std::uint32_t size) {
  for (std::uint32_t known : {kCoreHeader, 40u, 52u, 56u, kOs2Header, 108u, 124u})
    if (size == known) return true;
  return false;
}

// Walks a run-length coded stream: every row must be painted to its last pixel and no further.
bool rleCoversEveryPixel(std::string_view data, std::int64_t width, std::int64_t height,
                         bool fourBit) {
  std::size_t at = 0;
  std::int64_t x = 0;
  std::int64_t rows = 0;
  while (rows < height) {
    if (data.size() - at < 2) return false;  // cut short
    const auto count = static_cast<unsigned char>(data[at]);
    const auto code = static_cast<unsigned char>(data[at + 1]);
    at += 2;
    if (count > 0) {  // a run of one value (RLE4: two alternating nibbles)
      x += count;
    } else if (code == 0) {  // end of line
      if (x != width) return false;
      ++rows;
      x = 0;
    } else if (code == 1) {  // end of bitmap: only where the last row is full
      return rows == height - 1 && x == width;
    } else if (code == 2) {  // a delta skips pixels
      return false;
    } else {  // literal pixels, padded to a 16-bit boundary
      const std::size_t bytes = fourBit ? (code + 1u) / 2u : code;
      const std::size_t padded = bytes + (bytes & 1u);
      if (data.size() - at < padded) return false;
      at += padded;
      x += code;
    }
  }
  return true;
}

}  // namespace

std::optional<BitmapShape> checkBitmap(std::string_view file) {
  if (file.size() < kFileHeader + 4 || file[0] != 'B' || file[1] != 'M') return std::nullopt;
  const std::uint32_t dataOffset = u32(file, 10);
  const std::uint32_t headerSize = u32(file, kFileHeader);
  if (!knownHeaderSize(headerSize) || file.size() < kFileHeader + headerSize) return std::nullopt;

  BitmapShape shape;
  std::uint32_t planes = 0;
  std::uint32_t compression = kRgb;
  if (headerSize == kCoreHeader) {
    shape.width = u16(file, 18);
    shape.height = u16(file, 20);
    planes = u16(file, 22);
    shape.bitsPerPixel = static_cast<int>(u16(file, 24));
  } else {
    shape.width = i32(file, 18);
    const std::int64_t height = i32(file, 22);
    shape.height = height < 0 ? -height : height;
    planes = u16(file, 26);
    shape.bitsPerPixel = static_cast<int>(u16(file, 28));
    compression = u32(file, 30);
    // Run-length coded pictures are stored bottom-up only.
    if (height < 0 && compression != kRgb && compression != kBitFields) return std::nullopt;
  }

  if (planes != 1 || shape.width <= 0 || shape.height <= 0) return std::nullopt;
  if (shape.width >= kMaxBitmapSide || shape.height >= kMaxBitmapSide) return std::nullopt;
  if (shape.width * shape.height * 4 > kMaxDecodedBytes) return std::nullopt;

  const int bits = shape.bitsPerPixel;
  const bool bitsKnown =
      bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32;
  if (!bitsKnown) return std::nullopt;
  switch (compression) {
    case kRgb:
      break;
    case kRle8:
      if (bits != 8) return std::nullopt;
      break;
    case kRle4:
      if (bits != 4) return std::nullopt;
      break;
    case kBitFields:
      if ((bits != 16 && bits != 32) || headerSize == kOs2Header) return std::nullopt;
      break;
    default:  // JPEG or PNG inside, or codings we do not show
      return std::nullopt;
  }

  // A colour table can name no more colours than the pixels can index.
  const std::uint64_t colours = headerSize == kCoreHeader ? 0 : u32(file, 46);
  if (bits < 32 && colours > (std::uint64_t{1} << bits)) return std::nullopt;

  // Qt reads the masks and the colour table where they lie, then the pixels from the data
  // offset, but never back: an offset pointing inside the masks or the table means the pixels
  // start at their end.
  const std::uint64_t masks = compression == kBitFields && headerSize < kV4Header ? 12 : 0;
  const std::uint64_t entries = bits > 8 ? 0 : colours != 0 ? colours : std::uint64_t{1} << bits;
  const std::uint64_t tableEnd =
      kFileHeader + headerSize + masks + entries * (headerSize == kCoreHeader ? 3 : 4);
  const std::uint64_t start = std::max<std::uint64_t>(dataOffset, tableEnd);
  if (dataOffset < kFileHeader + headerSize || start > file.size()) return std::nullopt;
  const std::string_view data = file.substr(start);
  if (compression == kRle8 || compression == kRle4)
    return rleCoversEveryPixel(data, shape.width, shape.height, compression == kRle4)
               ? std::optional(shape)
               : std::nullopt;
  const std::int64_t rowBytes = (shape.width * bits + 31) / 32 * 4;
  if (static_cast<std::int64_t>(data.size()) < rowBytes * shape.height) return std::nullopt;
  return shape;
}

}  // namespace ui
