// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
#pragma once
// ASCII lower case, as the game matches names and unit codes: a character at a time, and eight
// characters at once for hashing and packing them.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace game {

constexpr char lower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// The eight bytes of `w` each made lower case as lower() makes it: no carry crosses a byte, and
// bytes of 0x80 and above stay as they are.
constexpr std::uint64_t lowerWord(std::uint64_t w) {
  constexpr std::uint64_t kEvery = 0x0101010101010101ull;  // one in every byte
  constexpr std::uint64_t kHigh = 0x8080808080808080ull;   // the high bit of every byte
  const std::uint64_t low7 = w & ~kHigh;
  const std::uint64_t fromA = low7 + kEvery * (0x80 - 'A');      // high bit: 'A' or above
  const std::uint64_t pastZ = low7 + kEvery * (0x80 - 'Z' - 1);  // high bit: above 'Z'
  const std::uint64_t upper = fromA & ~pastZ & ~w & kHigh;
  return w | (upper >> 2);  // 0x80 >> 2 is the bit that makes a letter lower case
}

// Up to eight characters (`size` of them) as one number in lower case, the first in the low
// byte, as packed() of units.cpp packs them one by one; read with at most two loads of four
// characters, not a step for each.
inline std::uint64_t lowerPacked(const char* p, std::size_t size) {
  std::uint64_t w = 0;
  if constexpr (std::endian::native == std::endian::little) {
    if (size >= 4) {
      // Under eight characters the two loads overlap; the bytes they share are the same.
      std::uint32_t first = 0;
      std::uint32_t last = 0;
      std::memcpy(&first, p, 4);
      std::memcpy(&last, p + size - 4, 4);
      w = first | std::uint64_t{last} << (8 * (size - 4));
    } else if (size > 0) {
      w = std::uint64_t{static_cast<unsigned char>(p[0])} |
          std::uint64_t{static_cast<unsigned char>(p[size / 2])} << (8 * (size / 2)) |
          std::uint64_t{static_cast<unsigned char>(p[size - 1])} << (8 * (size - 1));
    }
  } else {
    for (std::size_t i = 0; i < size; ++i)
      w |= std::uint64_t{static_cast<unsigned char>(p[i])} << (8 * i);
  }
  return lowerWord(w);
}

}  // namespace game
