// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
// The seven control modes: each starts the line afresh and shows the insert rows it combines.

#include "trigger/control_modes.h"
#include "line/trigger_pickers.h"
#include "trigger/trigger_window.h"

namespace trigger {

void TriggerWindow::chooseMode(int option) {
  // A second click on the chosen mode must not wipe the trigger being composed; once Clear
  // trigger has hidden the rows, the same click brings them back.
  if (option == vars_.chosenMode && insertRowsShown()) return;
  vars_.chosenMode = option;
  const ControlMode& mode = kControlModes[static_cast<std::size_t>(option - 1)];
  resetTriggerLine();
  cells_[kEventControlCell] = mode.eventControl;
  cells_[kActionControlCell] = mode.actionControl;
  showLine();
  showModeRows(mode.rows);
}

void TriggerWindow::showModeRows(const std::array<bool, 4>& rows) {
  for (std::size_t row = 0; row < kEntrySlots.size(); ++row) {
    if (!rows[row]) continue;
    window().show(kEntrySlots[row].combo);
    window().show(kEntrySlots[row].insertButton);
    window().show(kEntrySlots[row].label);
  }
}

}  // namespace trigger
