// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
#include "trigger/trigger_window.h"

#include "line/display.h"
#include "line/trigger_pickers.h"
#include "trigger/names.h"

namespace trigger {

TriggerWindow::TriggerWindow(form::Environment env)
    : EditorModel(declaration(), env, kCellCount, "a.bmp") {}

// The elements come in the order parameter, kind, slot; any other name gives nullopt.
std::optional<std::vector<long>> TriggerWindow::variable(std::string_view name) const {
  if (name == "PendingParam")
    return std::vector<long>{vars_.pendingParam.parameter, vars_.pendingParam.kind,
                             vars_.pendingParam.slot};
  return std::nullopt;
}

// The check is refreshed after the line, since it judges the line shown.
void TriggerWindow::showLine() {
  line::showTriggerLine(window(), cells_, lineText_);
  showCheck();
}

// Cells count from 1 and the defaults from 0: a firstCell of 2 keeps the name cell and starts with
// kDefaultCells[1], the "=".
void TriggerWindow::writeDefaults(int firstCell) {
  for (int i = firstCell; i <= kCellCount; ++i)
    cells_[i] = kDefaultCells[static_cast<std::size_t>(i - 1)];
}

void TriggerWindow::hideInsertRows() {
  for (const EntrySlot& slot : kEntrySlots) {
    window().hide(slot.combo);
    window().hide(slot.insertButton);
    window().hide(slot.label);
  }
}

bool TriggerWindow::insertRowsShown() const {
  for (const EntrySlot& slot : kEntrySlots)
    if (window().isVisible(slot.combo) || window().isVisible(slot.insertButton) ||
        window().isVisible(slot.label))
      return true;
  return false;
}

// Hides every kind for every parameter, so callers need not know which picker was up. The pending
// parameter is left alone; insert() clears it itself.
void TriggerWindow::hideParameterPickers() {
  for (std::string_view label : kParameterLabels) window().hide(label);
  for (const auto& kind : kPickerGrid)
    for (std::string_view picker : kind) window().hide(picker);
  window().hide(kAddButton);
}

// Starts at cell 1, so the name returns to its default along with the rest.
void TriggerWindow::resetTriggerLine() {
  writeDefaults(1);
  showLine();
  hideInsertRows();
}

}  // namespace trigger
