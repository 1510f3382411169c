// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
// The record's head: name, house, repeat value, and Clear trigger.

#include "line/integer_text.h"
#include "trigger/names.h"
#include "trigger/trigger_window.h"

namespace trigger {

void TriggerWindow::newName() {
  takeBoxIntoCell(kNameBox, kNameCell);
}

void TriggerWindow::countryApplied() {
  cells_[kHouseCell] = "," + line::integerText(window().selectedRow(kHouseBox));
  showLine();
}

void TriggerWindow::repeat() {
  takeBoxIntoCell(kRepeatBox, kRepeatCell);
}

// New Name and Repeat: the box's text enters its cell verbatim and is shown back in the box,
// then the line is assembled; unlike ShowTriggerLine, the line box is not emptied first.
void TriggerWindow::takeBoxIntoCell(std::string_view box, int cell) {
  form::Window& w = window();
  cells_[cell] = w.text(box);
  w.setText(box, cells_[cell]);
  lineText_ = cells_.join(1, kCellCount);
  w.setText(kLineBox, lineText_);
  showCheck();
  w.setFocus(kLineBox);
}

void TriggerWindow::clear() {
  writeDefaults(1);
  showLine();
  window().setText(kRepeatBox, "0");
  hideInsertRows();
}

}  // namespace trigger
