// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
#include "team/record.h"

#include <algorithm>
#include <array>
#include <string>

#include "line/display.h"

namespace team {

namespace {
constexpr std::array<std::string_view, 14> kHeadDefaults = {
    "=", "1", ",4", ",0", ",0", ",5", ",6", ",7", ",1", ",A", ":A", ",0", ",0", ",0"};
}  // namespace

void writeDefaultCells(line::Cells& cells) {
  int index = 2;
  for (std::string_view text : kHeadDefaults) cells[index++] = std::string(text);
  for (; index <= cells.count(); ++index) cells[index] = line::kUnusedCell;
}

bool classFits(const line::Cells& cells, int classCursor, std::optional<int> pendingArgumentCell) {
  const int place = nextClassCell(classCursor);
  if (place < 1 || place + 1 > cells.count()) return false;
  // The mission count behind the classes counts as used: the line must reach it.
  if (missionCountCell(cursorAfterClass(classCursor)) > cells.count()) return false;
  if (classCursor == kNoEntry) return true;  // nothing moves
  // The last two cells would leave the record.
  for (int i = std::max(place, cells.count() - 1); i <= cells.count(); ++i)
    if (cells[i] != line::kUnusedCell) return false;
  return !(pendingArgumentCell && *pendingArgumentCell >= place &&
           *pendingArgumentCell + 2 > cells.count());
}

void insertClass(line::Cells& cells, int classCursor, std::string_view code,
                 std::string_view count) {
  const int place = nextClassCell(classCursor);
  if (classCursor != kNoEntry)
    for (int i = cells.count(); i >= place + 2; --i) cells[i] = cells[i - 2];
  cells[place] = "," + std::string(code);
  cells[place + 1] = ":" + std::string(count);
}

}  // namespace team
