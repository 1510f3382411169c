// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
#include <string_view>

#include "line/house_list.h"
#include "line/unit_lists.h"
#include "trigger/lists.h"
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
  pictures_.load(window(), environment().pictures);
  form::centre(w, {environment().screenWidth, environment().screenHeight});
  for (std::string_view box : {"Text3", "Text4", "Text5"}) w.setText(box, "");
  hideParameterPickers();
  w.setText("Text8", "0");
  writeDefaults(2);  // the name cell stays empty until New Name or a reset
  w.setText("Text1", " Trigger Name ");
  w.setText("Text2", "");
  lineText_.clear();
  showCheck();

  for (std::string_view combo : {"Combo1", "Combo6", "Combo11", "Combo16"})
    fill(w, combo, line::kHouseNames);
  for (std::string_view combo : {"Combo2", "Combo3"}) fill(w, combo, kEventNames);
  for (std::string_view combo : {"Combo7", "Combo12", "Combo17"}) fill(w, combo, kBuildingNames);
  for (std::string_view combo : {"Combo8", "Combo13", "Combo18"})
    fillUnits(w, combo, line::kInfantry);
  for (std::string_view combo : {"Combo9", "Combo14", "Combo19"})
    fillUnits(w, combo, line::kVehicles);
  for (std::string_view combo : {"Combo10", "Combo15", "Combo20"})
    fillUnits(w, combo, line::kPlanes);
  for (std::string_view combo : {"Combo21", "Combo22", "Combo23"})
    fillUnits(w, combo, line::kShips);
  for (std::string_view combo : {"Combo4", "Combo5"}) fill(w, combo, kActionNames);

  // A freshly shown window focuses the first control of its tab order.
  w.setFocus("Combo1");
}

}  // namespace trigger
