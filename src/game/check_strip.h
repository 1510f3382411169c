// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
#pragma once
// What the editors' check strip says of the line they show: its length against the 127
// characters the game keeps, and the most serious diagnostic in words, each led by the word
// "Error" or "Warning" (never told apart by colour alone); all diagnostics for its tooltip.

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "game/limits.h"
#include "game/line_check.h"

namespace game {

struct CheckStrip {
  std::string text;
  std::string toolTip;  // every diagnostic, one a line
  std::optional<Severity>
      severity;  // of the diagnostic the text tells; none when the line is sound
};

CheckStrip checkStrip(LineKind kind, std::string_view line);

// How the strip begins: "84 / 127  ".
std::string lengthLead(std::size_t length);

namespace detail {
// "0 / 127  No line yet.", made when the program is compiled, so that a window's design can
// hold it.
constexpr auto noLineStrip() {
  constexpr std::string_view before = "0 / ";
  constexpr std::string_view after = "  No line yet.";
  constexpr std::size_t digits = [] {
    std::size_t n = 1;
    for (std::size_t v = kKeptLineLength; v >= 10; v /= 10) ++n;
    return n;
  }();
  std::array<char, before.size() + digits + after.size()> text{};
  std::copy(before.begin(), before.end(), text.begin());
  std::size_t v = kKeptLineLength;
  for (std::size_t i = digits; i-- > 0; v /= 10)
    text[before.size() + i] = static_cast<char>('0' + v % 10);
  std::copy(after.begin(), after.end(),
            text.begin() + static_cast<std::ptrdiff_t>(before.size() + digits));
  return text;
}
inline constexpr auto kNoLineStripText = noLineStrip();
}  // namespace detail

// What the strip says while the line is empty: also the strip's text in the window's design.
inline constexpr std::string_view kNoLineStrip{detail::kNoLineStripText.data(),
                                               detail::kNoLineStripText.size()};

}  // namespace game
