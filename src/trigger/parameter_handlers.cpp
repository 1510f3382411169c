// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
#include "line/integer_text.h"
#include "trigger/pickers.h"
#include "trigger/trigger_window.h"

namespace trigger {

void TriggerWindow::add() {
  const int parameter = pendingParam_[0];
  const int kind = pendingParam_[1];
  const int slot = pendingParam_[2];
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
  window().show("Command7");
  window().show(labelFor(parameter));
  window().show(pickerFor(parameter, kTyped));
  pendingParam_[1] = kTyped;
  pendingParam_[0] = static_cast<std::int16_t>(parameter);
}

}  // namespace trigger
