// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
#include "line/integer_text.h"
#include "trigger/trigger_window.h"

namespace trigger {

void TriggerWindow::newName() {
  takeBoxIntoCell("Text1", kNameCell);
}

void TriggerWindow::countryApplied() {
  cells_[kHouseCell] = "," + line::integerText(window().selectedRow("Combo1"));
  showLine();
}

void TriggerWindow::repeat() {
  takeBoxIntoCell("Text8", kRepeatCell);
}

// New Name and Repeat: the box's text enters its cell verbatim and is shown back in the box,
// then the line is assembled; unlike ShowTriggerLine, the line box is not emptied first.
void TriggerWindow::takeBoxIntoCell(std::string_view box, int cell) {
  form::Window& w = window();
  lineText_.clear();
  cells_[cell] = w.text(box);
  w.setText(box, cells_[cell]);
  w.setFocus(box);
  lineText_ = cells_.join(1, kCellCount);
  w.setText("Text2", lineText_);
  showCheck();
  w.setFocus("Text2");
}

void TriggerWindow::clearTrigger() {
  writeDefaults(1);
  showLine();
  window().setText("Text8", "0");
  hideInsertRows();
}

}  // namespace trigger
