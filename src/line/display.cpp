// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
#include "line/display.h"

#include <algorithm>
#include <charconv>

namespace line {

void showTriggerLine(form::Window& window, const Cells& cells, std::string& lineText) {
  lineText.clear();
  window.setText(kLineBox, lineText);
  window.setFocus(kLineBox);
  lineText = cells.join(1, cells.count());
  window.setText(kLineBox, lineText);
  window.setFocus(kLineBox);
}

int lastUsedCell(const Cells& cells) {
  for (int i = cells.count(); i >= 1; --i)
    if (cells[i] != kUnusedCell) return i;
  return 0;
}

int teamMissionCountCell(const Cells& cells) {
  if (!cells.contains(kTeamClassCountCell)) return 0;
  const std::string& text = cells[kTeamClassCountCell];
  int classes = 0;
  // The cell holds its separator, then the class count as integer text.
  if (text.size() > 1) std::from_chars(text.data() + 1, text.data() + text.size(), classes);
  const long cell = kTeamClassCountCell + 1 + 2L * std::max(classes, 0);
  return static_cast<int>(std::min<long>(cell, cells.count()));
}

namespace {

void showTeam(form::Window& window, const Cells& cells, std::string& lineText, int& lastCell,
              int atLeast) {
  // The game reads the mission count behind the classes even when no mission follows, and a
  // line that ends before it crashes the game at scenario load: the line always reaches it.
  lastCell = std::max(lastUsedCell(cells), teamMissionCountCell(cells));
  lastCell = std::max(lastCell, std::min(atLeast, cells.count()));
  lineText = cells.join(1, lastCell);
  window.setText(kLineBox, lineText);
  window.setFocus(kLineBox);
}

}  // namespace

void showTeamLine(form::Window& window, const Cells& cells, std::string& lineText, int& lastCell) {
  showTeam(window, cells, lineText, lastCell, kTeamMinimumCells);
}

void showTeamLineReaching(form::Window& window, const Cells& cells, std::string& lineText,
                          int& lastCell, int atLeast) {
  showTeam(window, cells, lineText, lastCell, atLeast);
}

void showTeamLineUnraised(form::Window& window, const Cells& cells, std::string& lineText,
                          int& lastCell) {
  showTeam(window, cells, lineText, lastCell, 0);
}

}  // namespace line
