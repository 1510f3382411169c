// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
#pragma once
// How much of the team record the line shows: the rules of the team line on top of the display
// steps both editors share (line/display.h).

#include <string>

#include "form/window.h"
#include "line/cells.h"

namespace team {

inline constexpr int kMinimumCells = 13;

// The team line's mission count cell: the one behind the classes that cell 10 counts (cell 11
// + 2 x the class count), within the record; 0 for a record without a class count.
int missionCountCell(const line::Cells& cells);

// The team line: cells 1 to the last used cell or the mission count cell, whichever is later,
// and at least to cell 13.
void showTeamLine(form::Window& window, const line::Cells& cells, std::string& lineText,
                  int& lastCell);
// The same reaching at least cell `atLeast` instead of 13, for a record whose mission count
// stands elsewhere.
void showTeamLineReaching(form::Window& window, const line::Cells& cells, std::string& lineText,
                          int& lastCell, int atLeast);
// The same without the raise to 13, for the creation-mode options.
void showTeamLineUnraised(form::Window& window, const line::Cells& cells, std::string& lineText,
                          int& lastCell);

}  // namespace team
