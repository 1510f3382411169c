// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
#include "game/text.h"

#include "text/utf8.h"

namespace game {

namespace {

// Characters that act instead of showing: on a terminal (C0, DEL and C1, such as U+009B, a
// CSI), or on the order and lines of the text around them.
bool acts(char32_t c) {
  return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029 ||
         (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

void appendHex(std::string& out, unsigned char b) {
  constexpr std::string_view kDigits = "0123456789ABCDEF";
  out += "\\x";
  out += kDigits[b >> 4];
  out += kDigits[b & 0xF];
}

}  // namespace

std::string printable(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const auto [n, code] = text::utf8At(text, i, text::Utf8Rule::Strict);
    if (n == 0) {
      appendHex(out, static_cast<unsigned char>(text[i]));
      ++i;
    } else if (acts(code)) {
      for (std::size_t k = 0; k < n; ++k) appendHex(out, static_cast<unsigned char>(text[i + k]));
      i += n;
    } else {
      out.append(text.substr(i, n));
      i += n;
    }
  }
  return out;
}

std::size_t firstInvalidUtf8(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t n = text::utf8At(text, i, text::Utf8Rule::Strict).length;
    if (n == 0) return i;
    i += n;
  }
  return std::string_view::npos;
}

std::string quoted(std::string_view text) {
  return "'" + printable(text) + "'";
}

std::string ordinal(int n) {
  const int tens = n % 100;
  const int ones = n % 10;
  const char* suffix = "th";
  if (tens < 11 || tens > 13)
    suffix = ones == 1 ? "st" : ones == 2 ? "nd" : ones == 3 ? "rd" : "th";
  return std::to_string(n) + suffix;
}

}  // namespace game
