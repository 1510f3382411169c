// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
#include "opening/value_cells.h"

#include <algorithm>

#include "game/limits.h"
#include "game/tokens.h"

namespace opening {

ValueCells valueCells(std::string_view value, int commaOnly) {
  ValueCells out;
  std::size_t done = 0;  // where the last cell taken ends
  game::Fields fields;
  // The game's split looks at 127 characters at a time: a field that reaches the end of a
  // window that does not reach the value's end may go on, and the next window reads it again.
  while (done < value.size()) {
    const std::string_view rest = value.substr(done);
    const bool cut = rest.size() > game::kKeptLineLength;
    const int head = std::max(0, commaOnly - static_cast<int>(out.cells.size()));
    const game::FieldSplit split = game::splitFields(rest, done, head, fields);
    if (split.count == 0) break;  // nothing but separators left
    const game::Field& last = fields[static_cast<std::size_t>(split.count - 1)];
    const bool lastMayGoOn = cut && last.end == done + game::kKeptLineLength;
    const int take = lastMayGoOn ? split.count - 1 : split.count;
    if (cut && take < 1) {
      out.refusal = "Not opened: a field of more than " + std::to_string(game::kKeptLineLength) +
                    " characters, which the game cannot read.";
      return out;
    }
    for (int i = 0; i < take; ++i) {
      const game::Field& f = fields[static_cast<std::size_t>(i)];
      out.cells.push_back({std::string(value.substr(done, f.end - done)),
                           std::string(value.substr(f.begin, f.end - f.begin)), f.number});
      done = f.end;
    }
    if (!cut) break;
  }
  if (done < value.size()) {
    if (out.cells.empty()) {
      out.refusal = "Not opened: the line has no values after its \"=\".";
      return out;
    }
    out.cells.back().cell += value.substr(done);
  }
  return out;
}

}  // namespace opening
