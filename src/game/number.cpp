// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
#include "game/number.h"

#include <cstdint>
#include <limits>

namespace game {

namespace {

constexpr bool isBlank(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

}  // namespace

Number readNumber(std::string_view text) {
  Number n;
  // Text that begins with no blank, sign or digit, as a unit code does, reads as 0 at once.
  if (!text.empty() && !isBlank(text[0]) && text[0] != '+' && text[0] != '-' &&
      (text[0] < '0' || text[0] > '9'))
    return {0, false, false};
  std::size_t i = 0;
  while (i < text.size() && isBlank(text[i])) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  const std::size_t digits = i;
  std::int64_t magnitude = 0;
  constexpr std::int64_t kLimit = std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1;
  while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
    if (magnitude <= kLimit) magnitude = magnitude * 10 + (text[i] - '0');
    ++i;
  }
  const std::int64_t value = negative ? -magnitude : magnitude;
  if (value > std::numeric_limits<std::int32_t>::max() ||
      value < std::numeric_limits<std::int32_t>::min()) {
    n.tooLarge = true;
    n.asWritten = false;
    n.value = negative ? std::numeric_limits<std::int32_t>::min()
                       : std::numeric_limits<std::int32_t>::max();
    return n;
  }
  n.value = static_cast<int>(value);
  if (i == digits) n.asWritten = false;  // no digits at all
  while (i < text.size() && isBlank(text[i])) ++i;
  if (i != text.size()) n.asWritten = false;
  return n;
}

}  // namespace game
