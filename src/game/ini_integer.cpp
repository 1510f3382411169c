// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
#include "game/ini_integer.h"

#include <cstdint>

#include "game/entry.h"
#include "game/number.h"

namespace game {

namespace {

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// sscanf's %x: blanks, a sign, an optional 0x, hexadecimal digits; 0 when there are none.
int scanHex(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && isBlank(text[i])) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  if (i + 2 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X') &&
      hexDigit(text[i + 2]) >= 0)
    i += 2;
  std::uint32_t value = 0;
  for (; i < text.size() && hexDigit(text[i]) >= 0; ++i)
    value = value * 16 + static_cast<std::uint32_t>(hexDigit(text[i]));
  if (negative) value = 0u - value;
  return static_cast<int>(value);
}

}  // namespace

int iniInteger(std::string_view value) {
  if (value.empty()) return 0;
  if (value.front() == '$') return scanHex(value.substr(1));
  if (value.back() == 'h' || value.back() == 'H') return scanHex(value);
  return readNumber(value).value;
}

}  // namespace game
