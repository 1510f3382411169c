// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
#include "line/integer_text.h"
#include "trigger/parameter_tables.h"
#include "trigger/pickers.h"
#include "trigger/trigger_window.h"

namespace trigger {

void TriggerWindow::insert(int slotNumber) {
  const EntrySlot& slot = kEntrySlots[static_cast<std::size_t>(slotNumber - 1)];
  const int row = window().selectedRow(slot.combo);
  // Every parameter cell of the slot goes back to ",-1" first, so no value from an earlier insert
  // survives under the new entry number.
  for (int p = 1; p <= slot.parameters; ++p) cells_[slot.numberCell + p] = ",-1";
  cells_[slot.numberCell] = "," + line::integerText(row);
  const ParameterEntry entry = parameterEntry(slot.event, row);
  // The preset has to follow the reset loop, which would otherwise overwrite it.
  if (!entry.presetSecond.empty()) cells_[targetCell(slotNumber, 2)] = entry.presetSecond;
  showLine();
  hideParameterPickers();
  // Cleared before the early return, so an entry without a parameter leaves nothing of the
  // previous insert pending for add().
  pendingParam_ = {0, 0, 0};
  if (entry.parameter == 0) return;
  window().show(labelFor(entry.parameter));
  window().show(pickerFor(entry.parameter, entry.kind));
  pendingParam_ = {static_cast<std::int16_t>(entry.parameter),
                   static_cast<std::int16_t>(entry.kind), static_cast<std::int16_t>(slotNumber)};
  window().show("Command7");
}

}  // namespace trigger
