// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
#include "trigger/trigger_window.h"

#include "game/check_strip.h"

#include <string>

#include "line/contact.h"
#include "line/display.h"
#include "trigger/controls.h"
#include "trigger/handlers.h"
#include "trigger/pickers.h"

namespace trigger {

namespace {

std::string caption() {
  return "Ver 1.2 of Selundra " + std::string(line::kContactAddress) +
         " Please write if you find any bugs !";
}

// The design's 6015 twips high, and the check strip below.
constexpr form::Size kOuterSize{10065, 6375};

}  // namespace

TriggerWindow::TriggerWindow(form::Environment env)
    : form::WindowModel(form::Window(caption(), kOuterSize, controlTable()), env) {
  // The design position, until the Load centres the window.
  window().moveTo(1200, 1800);
}

bool TriggerWindow::hasHandler(std::string_view control, form::Event event) const {
  return form::findHandler<TriggerWindow>(handlerTable(), control, event) != nullptr;
}

bool TriggerWindow::handle(std::string_view control, form::Event event) {
  return form::runHandler<TriggerWindow>(*this, handlerTable(), control, event);
}

std::optional<std::vector<long>> TriggerWindow::variable(std::string_view name) const {
  if (name == "PendingParam") return std::vector<long>(pendingParam_.begin(), pendingParam_.end());
  return std::nullopt;
}

void TriggerWindow::showLine() {
  line::showTriggerLine(window(), cells_, lineText_);
  showCheck();
}

void TriggerWindow::showCheck() {
  game::CheckStrip strip = game::checkStrip(game::LineKind::Trigger, lineText_);
  window().setText("GameCheck", std::move(strip.text));
  window().control("GameCheck").toolTip = std::move(strip.toolTip);
}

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

void TriggerWindow::hideParameterPickers() {
  for (int parameter = 1; parameter <= kParameterCount; ++parameter) {
    window().hide(labelFor(parameter));
    window().hide(pickerFor(parameter, kTyped));
  }
  for (int combo = 6; combo <= 23; ++combo) window().hide("Combo" + std::to_string(combo));
  window().hide("Command7");
}

void TriggerWindow::resetTriggerLine() {
  writeDefaults(1);
  showLine();
  hideInsertRows();
}

}  // namespace trigger
