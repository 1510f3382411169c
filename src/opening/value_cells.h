// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
#pragma once
// A line's value as cells of an editor's record: split into fields as the game splits them
// (game::splitFields), each cell holding the separators, blanks and field text as written, so
// that the cells joined give the value back exactly.

#include <string>
#include <string_view>
#include <vector>

#include "game/number.h"

namespace opening {

struct ValueCell {
  std::string cell;   // what lies between the end of the field before and the end of this one
  std::string field;  // the field as the game finds it
  game::Number number;
};

struct ValueCells {
  std::vector<ValueCell> cells;
  std::string refusal;  // empty when the value could be read
};

// The first `commaOnly` fields end at a comma, the later ones at a comma or a colon. Unlike the
// game, which keeps 127 characters of a line, the whole value is read: the editors compose
// longer lines. What follows the last field (separators) stays in the last cell.
ValueCells valueCells(std::string_view value, int commaOnly);

}  // namespace opening
