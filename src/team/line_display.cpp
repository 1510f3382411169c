// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
#include "team/line_display.h"

#include <algorithm>
#include <charconv>

#include "line/display.h"
#include "team/record.h"

namespace team {

int missionCountCell(const line::Cells& cells) {
  if (!cells.contains(kClassCountCell)) return 0;
  const std::string& text = cells[kClassCountCell];
  int classes = 0;
  // The cell holds its separator, then the class count as integer text.
  if (text.size() > 1) std::from_chars(text.data() + 1, text.data() + text.size(), classes);
  const long cell = kClassCountCell + 1 + 2L * std::max(classes, 0);
  return static_cast<int>(std::min<long>(cell, cells.count()));
}

namespace {

void showTeam(form::Window& window, const line::Cells& cells, std::string& lineText, int& lastCell,
              int atLeast) {
  // The game reads the mission count behind the classes even when no mission follows, and a
  // line that ends before it crashes the game at scenario load: the line always reaches it.
  lastCell = std::max(line::lastUsedCell(cells), missionCountCell(cells));
  lastCell = std::max(lastCell, std::min(atLeast, cells.count()));
  lineText = cells.join(1, lastCell);
  window.setText(line::kLineBox, lineText);
  window.setFocus(line::kLineBox);
}

}  // namespace

void showTeamLine(form::Window& window, const line::Cells& cells, std::string& lineText,
                  int& lastCell) {
  showTeam(window, cells, lineText, lastCell, kMinimumCells);
}

void showTeamLineReaching(form::Window& window, const line::Cells& cells, std::string& lineText,
                          int& lastCell, int atLeast) {
  showTeam(window, cells, lineText, lastCell, atLeast);
}

void showTeamLineUnraised(form::Window& window, const line::Cells& cells, std::string& lineText,
                          int& lastCell) {
  showTeam(window, cells, lineText, lastCell, 0);
}

}  // namespace team
