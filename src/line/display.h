// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
#pragma once
// The display steps that end every handler: assemble the line from the cells, show it in the
// line box Text2 and give the line box the keyboard focus.

#include <string>
#include <string_view>

#include "form/window.h"
#include "line/cells.h"

namespace line {

inline constexpr std::string_view kLineBox = "Text2";
// What the game will read of the line shown, below all else in both editors.
inline constexpr std::string_view kCheckStrip = "GameCheck";
inline constexpr const char* kUnusedCell = ",0";
inline constexpr int kTeamMinimumCells = 13;
inline constexpr int kTeamClassCountCell = 10;

// The trigger line: all of its cells, always.
void showTriggerLine(form::Window& window, const Cells& cells, std::string& lineText);

// The highest cell that is not ",0" (0 when every cell is).
int lastUsedCell(const Cells& cells);

// The team line's mission count cell: the one behind the classes that cell 10 counts (cell 11
// + 2 x the class count), within the record; 0 for a record without a class count.
int teamMissionCountCell(const Cells& cells);

// The team line: cells 1 to the last used cell or the mission count cell, whichever is later,
// and at least to cell 13.
void showTeamLine(form::Window& window, const Cells& cells, std::string& lineText, int& lastCell);
// The same reaching at least cell `atLeast` instead of 13, for a record whose mission count
// stands elsewhere.
void showTeamLineReaching(form::Window& window, const Cells& cells, std::string& lineText,
                          int& lastCell, int atLeast);
// The same without the raise to 13, for the creation-mode options.
void showTeamLineUnraised(form::Window& window, const Cells& cells, std::string& lineText,
                          int& lastCell);

}  // namespace line
