// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
#pragma once
// A line in words, as the game reads it: each part with what it means. A part that names
// another line by its index keeps the reference, so that a reader of the whole file can add the
// referenced line's name.

#include <optional>
#include <string>
#include <vector>

#include "game/line_check.h"

namespace game {

struct ExplainedPart {
  std::string what;   // "event 1", "the house", "class 2"
  std::string reads;  // "'Entered By', house 1 (Greece)"
  std::optional<Reference> reference;
};

std::vector<ExplainedPart> explain(const LineReading& reading);

}  // namespace game
