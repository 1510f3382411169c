// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
#pragma once
// What the editors' check strip says of the line they show: its length against the 127
// characters the game keeps, and the most serious diagnostic in words, each led by the word
// "Error" or "Warning" (never told apart by colour alone); all diagnostics for its tooltip.

#include <optional>
#include <string>
#include <string_view>

#include "game/line_check.h"

namespace game {

struct CheckStrip {
  std::string text;
  std::string toolTip;  // every diagnostic, one a line
  std::optional<Severity>
      severity;  // of the diagnostic the text tells; none when the line is sound
};

CheckStrip checkStrip(LineKind kind, std::string_view line);

// What the strip says while the line is empty: also the strip's text in the window's design.
inline constexpr std::string_view kNoLineStrip = "0 / 127  No line yet.";

}  // namespace game
