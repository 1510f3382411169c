// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
// Insertion of events and actions, and the entry of their parameters: an Insert writes the
// number and fresh parameter cells and opens the picker of the parameter it takes; a parameter
// button opens that parameter's typed box instead; "Add" writes what is pending.

#include "line/integer_text.h"
#include "line/trigger_pickers.h"
#include "trigger/names.h"
#include "trigger/parameter_tables.h"
#include "trigger/trigger_window.h"

namespace trigger {

void TriggerWindow::insert(int slotNumber) {
  const EntrySlot& slot = kEntrySlots[static_cast<std::size_t>(slotNumber - 1)];
  const int row = window().selectedRow(slot.combo);
  for (int p = 1; p <= slot.parameters; ++p) cells_[slot.numberCell + p] = ",-1";
  cells_[slot.numberCell] = "," + line::integerText(row);
  const ParameterEntry entry = parameterEntry(slot.event, row);
  if (!entry.presetSecond.empty()) cells_[targetCell(slotNumber, 2)] = entry.presetSecond;
  showLine();
  hideParameterPickers();
  vars_.pendingParam = {};
  if (entry.parameter == 0) return;
  window().show(labelFor(entry.parameter));
  window().show(pickerFor(entry.parameter, entry.kind));
  vars_.pendingParam = {static_cast<std::int16_t>(entry.parameter),
                        static_cast<std::int16_t>(entry.kind),
                        static_cast<std::int16_t>(slotNumber)};
  window().show(kAddButton);
}

void TriggerWindow::add() {
  const int parameter = vars_.pendingParam.parameter;
  const int kind = vars_.pendingParam.kind;
  const int slot = vars_.pendingParam.slot;
  const int cell = targetCell(slot, parameter);
  const std::string_view picker = pickerFor(parameter, kind);
  // Nothing is written without a pending entry, or for an event's third parameter.
  if (cell != 0 && !picker.empty()) {
    const std::string value =
        kind == kTyped ? window().text(picker) : line::integerText(window().selectedRow(picker));
    cells_[cell] = "," + value;
  }
  showLine();
  hideParameterPickers();
}

void TriggerWindow::chooseTypedParameter(int parameter) {
  window().show(kAddButton);
  window().show(labelFor(parameter));
  window().show(pickerFor(parameter, kTyped));
  vars_.pendingParam.kind = kTyped;
  vars_.pendingParam.parameter = static_cast<std::int16_t>(parameter);
}

}  // namespace trigger
