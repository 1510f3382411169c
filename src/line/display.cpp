// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
#include "line/display.h"

#include <algorithm>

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

namespace {

void showTeam(form::Window& window, const Cells& cells, std::string& lineText, int& lastCell,
              bool raise) {
  lastCell = lastUsedCell(cells);
  if (raise) lastCell = std::max(lastCell, std::min(kTeamMinimumCells, cells.count()));
  lineText = cells.join(1, lastCell);
  window.setText(kLineBox, lineText);
  window.setFocus(kLineBox);
}

}  // namespace

void showTeamLine(form::Window& window, const Cells& cells, std::string& lineText, int& lastCell) {
  showTeam(window, cells, lineText, lastCell, true);
}

void showTeamLineUnraised(form::Window& window, const Cells& cells, std::string& lineText,
                          int& lastCell) {
  showTeam(window, cells, lineText, lastCell, false);
}

}  // namespace line
