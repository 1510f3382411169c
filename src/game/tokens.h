// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
#pragma once
// The game splits a value with strtok: a run of separators counts as one, so an empty field
// disappears and the later fields shift; each call may name other separators.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "game/limits.h"
#include "game/number.h"

namespace game {

struct Field {
  std::size_t begin = 0;  // in the physical line
  std::size_t end = 0;
  Number number;
  // Where the empty field(s) before this one begin, or npos when none came before it.
  std::size_t emptyBefore = std::string_view::npos;
};

using Fields = std::array<Field, kMaxFields>;

struct FieldSplit {
  int count = 0;  // the fields found
  // Bit i for field i: it had an empty field before it; it was no plain number.
  std::uint64_t emptyBefore = 0;
  std::uint64_t notPlain = 0;
};
static_assert(kMaxFields <= 64, "a bit for every field");

// Every field of a value as the game's strtok calls find them: the first `commaOnly` fields
// end at a comma, the later ones at a comma or a colon. `value` is at most the 127 characters
// the game keeps, which hold at most kMaxFields fields; `offset` is where it starts in the
// physical line. One pass over the whole value: the game reads every field of it, those it
// ignores after the last one included.
FieldSplit splitFields(std::string_view value, std::size_t offset, int commaOnly, Fields& fields);

// The fields from `first` on split again, from column `at` of the line on, where a later strtok
// call names other separators: field `first` ends at a comma only, the later ones at a comma or
// a colon. `found` keeps what it says of the fields before `first`.
void splitFieldsAgain(std::string_view value, std::size_t offset, std::size_t at, int first,
                      Fields& fields, FieldSplit& found);

}  // namespace game
