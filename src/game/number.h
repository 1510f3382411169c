// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
#pragma once

#include <string_view>

namespace game {

// A field as the game's atoi reads it: leading blanks skipped, a sign, the digits up to the
// first other character; "x" and "" read as 0.
struct Number {
  int value = 0;
  bool asWritten = true;  // the text is that number and nothing else (blanks around allowed)
  bool tooLarge = false;  // outside the game's 32-bit numbers
};

Number readNumber(std::string_view text);

// The low byte, which is all the game reads of some data fields: as a signed byte for houses
// (so that 255 is -1, no house), unsigned for the rest.
constexpr int lowByteSigned(int value) {
  const int low = value & 0xFF;
  return low > 127 ? low - 256 : low;
}
constexpr int lowByte(int value) {
  return value & 0xFF;
}

}  // namespace game
