// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
#include <span>
#include <string_view>

#include "line/house_list.h"
#include "line/trigger_lists.h"
#include "line/trigger_pickers.h"
#include "line/unit_lists.h"
#include "trigger/names.h"
#include "trigger/trigger_window.h"

namespace trigger {

namespace {

template <class Names>
void fill(form::Window& window, std::string_view combo, const Names& names) {
  for (std::string_view name : names) window.addRow(combo, std::string(name));
  window.selectRow(combo, 0);
}

template <std::size_t N>
void fillUnits(form::Window& window, std::string_view combo,
               const std::array<line::Unit, N>& units) {
  for (const line::Unit& unit : units) window.addRow(combo, std::string(unit.name));
  window.selectRow(combo, 0);
}

}  // namespace

void TriggerWindow::load() {
  form::Window& w = window();
  loadPictures();
  form::centre(w, {environment().screenWidth, environment().screenHeight});
  for (std::string_view box : kPickerGrid[kTyped - 1]) w.setText(box, "");
  hideParameterPickers();
  w.setText(kRepeatBox, "0");
  writeDefaults(2);  // the name cell stays empty until New Name or a reset
  w.setText(kNameBox, " Trigger Name ");
  w.setText(kLineBox, "");
  lineText_.clear();
  showCheck();
  fillLists();
  // A freshly shown window focuses the first control of its tab order.
  w.setFocus(kHouseBox);
}

void TriggerWindow::fillLists() {
  form::Window& w = window();
  fill(w, kHouseBox, line::kHouseNames);
  for (const EntrySlot& slot : kEntrySlots)
    fill(w, slot.combo,
         slot.event ? std::span<const std::string_view>(kEventNames)
                    : std::span<const std::string_view>(kActionNames));
  // Each picker kind's list, once for each parameter.
  for (std::string_view combo : kPickerGrid[kHouse - 1]) fill(w, combo, line::kHouseNames);
  for (std::string_view combo : kPickerGrid[kBuilding - 1]) fill(w, combo, kBuildingNames);
  for (std::string_view combo : kPickerGrid[kInfantry - 1]) fillUnits(w, combo, line::kInfantry);
  for (std::string_view combo : kPickerGrid[kVehicle - 1]) fillUnits(w, combo, line::kVehicles);
  for (std::string_view combo : kPickerGrid[kAircraft - 1]) fillUnits(w, combo, line::kPlanes);
  for (std::string_view combo : kPickerGrid[kShip - 1]) fillUnits(w, combo, line::kShips);
}

}  // namespace trigger
