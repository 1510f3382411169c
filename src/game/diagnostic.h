// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
#pragma once

#include <cstddef>
#include <string>

namespace game {

enum class Severity {
  Warning,  // the game reads something else than the line says
  Error,    // the game crashes or corrupts its memory
};

// Diagnostics that concern the name, or the line as a whole, carry this field index.
inline constexpr int kNoField = -1;

struct Diagnostic {
  Severity severity = Severity::Warning;
  int field = kNoField;  // the value's field as the game counts them, from 0
  // The characters concerned, [begin, end) counted from 0 in the physical line; begin == end
  // marks a place (where a missing field would be).
  std::size_t begin = 0;
  std::size_t end = 0;
  std::string message;
};

}  // namespace game
