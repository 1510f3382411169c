// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
#pragma once
// The one UTF-8 decoder: the character that starts at a byte, by the rule its reader needs.

#include <cstddef>
#include <string_view>

namespace text {

enum class Utf8Rule {
  // A lead byte and as many continuation bytes as it announces: what a text box hands over
  // is never more irregular than that.
  Structure,
  // And a code point written in the fewest bytes, no surrogate, at most U+10FFFF: text from a
  // file, where anything else is not UTF-8.
  Strict,
};

struct Utf8Character {
  std::size_t length = 0;  // in bytes; 0 where the byte starts no character
  char32_t code = 0;       // of a character; the byte itself otherwise
};

constexpr Utf8Character utf8At(std::string_view text, std::size_t at, Utf8Rule rule) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char lead = byte(at);
  if (lead < 0x80) return {1, lead};
  std::size_t n = 0;
  char32_t least = 0;
  if (lead >= 0xC2 && lead <= 0xDF) {
    n = 2;
    least = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    n = 3;
    least = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    n = 4;
    least = 0x10000;
  } else {
    return {0, lead};
  }
  if (at + n > text.size()) return {0, lead};
  char32_t code = lead & (0x7Fu >> static_cast<unsigned>(n));
  for (std::size_t k = 1; k < n; ++k) {
    if ((byte(at + k) & 0xC0) != 0x80) return {0, lead};
    code = (code << 6) | (byte(at + k) & 0x3F);
  }
  if (rule == Utf8Rule::Strict &&
      (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)))
    return {0, lead};
  return {n, code};
}

}  // namespace text
