// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
#pragma once
// The team record: 100 cells, their defaults, and where the class block and the mission block
// lie for given cursors. A cursor is -2 before its first entry and grows by 2 per entry.

#include <optional>
#include <string_view>

#include "game/line_layout.h"

#include "line/cells.h"
#include "line/display.h"

namespace team {

inline constexpr int kRecordCells = 100;
inline constexpr int kNameCell = 1;
inline constexpr int kHouseCell = 3;
inline constexpr int kFlagsCell = 4;
inline constexpr int kClassCountCell = 10;
inline constexpr int kNoEntry = -2;  // a cursor before its first entry
// The class cursor of a record without even the placeholder class (an opened line whose class
// count is 0): the first class goes where the mission count stands, moving it up.
inline constexpr int kNoClasses = -4;

// The states of a two-click entry (EntryState): idle, its controls shown, armed by the pointer.
inline constexpr int kIdle = 0;
inline constexpr int kShown = 1;
inline constexpr int kArmed = 2;

// Cells 2 to 100 at their defaults; cell 1, the name, is left as it is.
void writeDefaultCells(line::Cells& cells);

// The class block ends where the mission block begins; only from the second class on does the
// mission block lie further up.
inline int classOffset(int classCursor) {
  if (classCursor == kNoClasses) return -2;
  return classCursor > 0 ? classCursor : 0;
}
inline int missionCountCell(int classCursor) {
  return 13 + classOffset(classCursor);
}
inline int missionCell(int classCursor, int missionCursor) {
  return 16 + classOffset(classCursor) + missionCursor;
}
inline int argumentCell(int classCursor, int missionCursor) {
  return missionCell(classCursor, missionCursor) + 1;
}
// The code cell of the next class; its count follows in the next cell.
inline int nextClassCell(int classCursor) {
  return classCursor == kNoClasses ? 11 : classCursor + 13;
}
// The class cursor once the next class is in.
inline int cursorAfterClass(int classCursor) {
  return classCursor == kNoClasses ? 0 : classCursor + 2;
}

// Whether the next class fits: its pair and the mission count behind it lie within the record,
// and moving the cells behind it two places up pushes no used cell past the end. A pending
// mission's argument cell counts as used even before Add writes it.
bool classFits(const line::Cells& cells, int classCursor, std::optional<int> pendingArgumentCell);

// Writes the next class pair. The first class takes the placeholder's place; each further one
// first moves every cell from its place to the end two places up. Call only when it fits.
void insertClass(line::Cells& cells, int classCursor, std::string_view code,
                 std::string_view count);

// The cells hold the values where the game reads them.
static_assert(kHouseCell == game::kCellOfFirstField + game::team_field::kHouse);
static_assert(kFlagsCell == game::kCellOfFirstField + game::team_field::kFlags);
static_assert(kClassCountCell == game::kCellOfFirstField + game::team_field::kClassCount);

}  // namespace team
