// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
#include "line/display.h"

namespace line {

void showTriggerLine(form::Window& window, const Cells& cells, std::string& lineText) {
  lineText = cells.join(1, cells.count());
  window.setText(kLineBox, lineText);
  window.setFocus(kLineBox);
}

int lastUsedCell(const Cells& cells) {
  for (int i = cells.count(); i >= 1; --i)
    if (cells[i] != kUnusedCell) return i;
  return 0;
}

}  // namespace line
