// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
// Opening a trigger line written elsewhere: the window ends as if the user had composed the
// line with its controls (the mode whose controls the line has, the name, house and repeat
// value taken, each event and action inserted with its values entered), with the line exactly
// as written in its cells.

#include "line/trigger_pickers.h"
#include "opening/list_value.h"
#include "trigger/control_modes.h"
#include "trigger/names.h"
#include "trigger/parameter_tables.h"
#include "trigger/trigger_window.h"

namespace trigger {

namespace {

constexpr int kFirstValueCell = 3;

const opening::ValueCell& valueOf(const opening::OpenedLine& line, int cell) {
  return line.values.at(static_cast<std::size_t>(cell - kFirstValueCell));
}

// The control mode (1..7) whose event and action control the line has, or 0 for none.
int modeOf(const opening::OpenedLine& line) {
  const int events = valueOf(line, kEventControlCell).number.value;
  const int actions = valueOf(line, kActionControlCell).number.value;
  for (std::size_t m = 0; m < kControlModes.size(); ++m)
    if (kControlModes[m].eventControl == "," + std::to_string(events) &&
        kControlModes[m].actionControl == "," + std::to_string(actions))
      return static_cast<int>(m) + 1;
  return 0;
}

}  // namespace

opening::Opening TriggerWindow::readLine(std::string_view text) {
  return opening::readTriggerLine(text);
}

void TriggerWindow::showOpened(const opening::OpenedLine& line) {
  form::Window& w = window();
  cells_[kNameCell] = line.name;
  cells_[kNameCell + 1] = "=";
  for (int cell = kFirstValueCell; cell <= kCellCount; ++cell)
    cells_[cell] = valueOf(line, cell).cell;

  // The head as New Name, Country Applied and Repeat take it.
  w.setText(kNameBox, line.name);
  const opening::ValueCell& house = valueOf(line, kHouseCell);
  opening::showInList(w, kHouseBox, opening::houseRow(house.number), house.field);
  w.setText(kRepeatBox, valueOf(line, kRepeatCell).cell);

  // The mode's option and its rows; a line whose controls no mode writes shows the second
  // event and the second action where its controls combine them.
  vars_.chosenMode = modeOf(line);
  for (const ControlMode& mode : kControlModes) w.setValue(mode.option, 0);
  hideInsertRows();
  hideParameterPickers();
  std::array<bool, 4> rows = {true, valueOf(line, kEventControlCell).number.value != 0, true,
                              valueOf(line, kActionControlCell).number.value != 0};
  if (vars_.chosenMode != 0) {
    const ControlMode& mode = kControlModes[static_cast<std::size_t>(vars_.chosenMode - 1)];
    w.setValue(mode.option, 1);
    rows = mode.rows;
  }
  showModeRows(rows);

  // Each event and action as its Insert and its Adds left the lists and the boxes, the rows
  // in turn; what the parameter buttons complete is the last Insert's, as after composing.
  vars_.pendingParam = {};
  for (std::size_t s = 0; s < kEntrySlots.size(); ++s) {
    const EntrySlot& slot = kEntrySlots[s];
    const int slotNumber = static_cast<int>(s) + 1;
    const opening::ValueCell& number = valueOf(line, slot.numberCell);
    opening::showInList(w, slot.combo, number.number.value, number.field);
    const ParameterEntry entry = parameterEntry(slot.event, w.selectedRow(slot.combo));
    if (rows[s])
      vars_.pendingParam = entry.parameter == 0
                               ? PendingParam{}
                               : PendingParam{static_cast<std::int16_t>(entry.parameter),
                                              static_cast<std::int16_t>(entry.kind),
                                              static_cast<std::int16_t>(slotNumber)};
    const int cell = targetCell(slotNumber, entry.parameter);
    if (cell == 0) continue;
    const opening::ValueCell& value = valueOf(line, cell);
    const std::string_view picker = pickerFor(entry.parameter, entry.kind);
    if (entry.kind == kTyped)
      w.setText(picker, value.field);
    else
      opening::showInList(
          w, picker, entry.kind == kHouse ? opening::houseRow(value.number) : value.number.value,
          value.field);
  }

  lineText_ = line.text;
  w.setText(kLineBox, lineText_);
  w.setFocus(kLineBox);
  showCheck();
}

}  // namespace trigger
