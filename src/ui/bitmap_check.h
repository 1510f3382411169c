// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
#pragma once
// Reads the headers of a Windows bitmap file and checks, before anything decodes it, that it is
// one we can show: a size we are willing to hold, and all the pixel data its headers declare.

#include <cstdint>
#include <optional>
#include <string_view>

namespace ui {

// Pictures are decoration: refuse any that would take more than this once decoded (at four
// bytes a pixel, as it is drawn) or whose side reaches kMaxBitmapSide.
inline constexpr std::int64_t kMaxDecodedBytes = std::int64_t{64} << 20;
inline constexpr std::int64_t kMaxBitmapSide = 16384;

struct BitmapShape {
  std::int64_t width = 0;
  std::int64_t height = 0;  // rows, whichever way the file stores them
  int bitsPerPixel = 0;
};

// The picture's shape when `file` (a whole file's bytes) is a complete bitmap within the bounds:
// its pixel data counted from where Qt starts to read it, and no more colours than its pixels
// can index.
// Run-length coded pictures must paint every pixel: a gap (a delta, an early end of line or of
// the bitmap) would show whatever memory the decoder's picture happened to hold there.
std::optional<BitmapShape> checkBitmap(std::string_view file);

}  // namespace ui
