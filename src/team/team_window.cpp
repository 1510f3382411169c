// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
#include "team/team_window.h"

#include <algorithm>
#include <array>

#include "form/window.h"
#include "line/display.h"
#include "line/house_list.h"
#include "line/integer_text.h"
#include "line/team_lists.h"
#include "team/line_display.h"

namespace team {

namespace {

// Emptied by the Load: the boxes of the count, the mission argument and the numeric entries.
void emptyEntryBoxes(form::Window& w) {
  w.setText(kCountBox, "");
  w.setText(kArgumentBox, "");
  for (const NumericEntry& entry : kNumericEntries) w.setText(entry.box, "");
}

}  // namespace

TeamWindow::TeamWindow(form::Environment env)
    : EditorModel(declaration(), env, kRecordCells, "A.bmp") {}

void TeamWindow::load() {
  vars_.missionCursor = kNoEntry;
  vars_.classCursor = kNoEntry;
  loadPictures();
  form::centre(window(), {environment().screenWidth, environment().screenHeight});
  for (int element = 1; element <= 4; ++element) entryState(element) = 0;
  emptyEntryBoxes(window());
  hideEntryControls();
  writeDefaultCells(cells_);
  window().setText(kNameBox, " Team Name ");
  window().setText(kLineBox, "");
  lineText_.clear();
  showCheck();
  fillLists();
  // The first control of the tab order holds the focus when the window opens.
  window().setFocus(kHouseBox);
}

void TeamWindow::fillLists() {
  form::Window& w = window();
  for (std::string_view target : kTargets) w.addRow(kTargetList, std::string(target));
  w.selectRow(kTargetList, 0);
  for (std::string_view house : line::kHouseNames) w.addRow(kHouseBox, std::string(house));
  w.selectRow(kHouseBox, 0);
  for (const UnitCategory& category : kCategories) {
    for (const line::Unit& unit : category.units) w.addRow(category.combo, std::string(unit.name));
    w.selectRow(category.combo, 0);
  }
  for (const Mission& mission : kMissions) w.addRow(kMissionList, std::string(mission.name));
  w.selectRow(kMissionList, 0);
}

// Hidden by the Load and by every mission Insert Command and Add.
void TeamWindow::hideEntryControls() {
  form::Window& w = window();
  w.hide(kCountBox);
  w.hide(kArgumentBox);
  for (const NumericEntry& entry : kNumericEntries) w.hide(entry.box);
  w.hide(kTargetList);
  for (const UnitCategory& category : kCategories) w.hide(category.combo);
  w.hide(kMissionAddButton);
  w.hide(kCountLabel);
}

// The line reaches the mission count where the class cursor puts it, whatever the class count
// cell of an opened line holds; a record without a class block may end before cell 13.
void TeamWindow::showLine() {
  const int missionCount = missionCountCell(vars_.classCursor);
  showTeamLineReaching(
      window(), cells_, lineText_, vars_.lastCell,
      vars_.classCursor == kNoClasses ? missionCount : std::max(kMinimumCells, missionCount));
  showCheck();
}

void TeamWindow::showLineUnraised() {
  showTeamLineReaching(window(), cells_, lineText_, vars_.lastCell,
                       missionCountCell(vars_.classCursor));
  showCheck();
}

void TeamWindow::newName() {
  cells_[kNameCell] = window().text(kNameBox);
  showLine();
}

void TeamWindow::countryApplied() {
  cells_[kHouseCell] = line::integerText(window().selectedRow(kHouseBox));
  showLine();
}

void TeamWindow::clear() {
  cells_[kNameCell] = "Name";
  writeDefaultCells(cells_);
  vars_.missionCursor = kNoEntry;
  vars_.classCursor = kNoEntry;
  vars_.lastCell = 0;
  showLine();
}

std::optional<std::vector<long>> TeamWindow::variable(std::string_view name) const {
  // PendingParam has three elements, of which the team window uses the first alone.
  if (name == "PendingParam") return std::vector<long>{vars_.pendingParam.argumentSource, 0, 0};
  if (name == "EntryState")
    return std::vector<long>(vars_.entryState.begin(), vars_.entryState.end());
  if (name == "ClassCursor") return std::vector<long>{vars_.classCursor};
  if (name == "MissionCursor") return std::vector<long>{vars_.missionCursor};
  if (name == "OptionFlags") return std::vector<long>{vars_.optionFlags};
  if (name == "LastCell") return std::vector<long>{vars_.lastCell};
  return std::nullopt;
}

}  // namespace team
