// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
// Opening a team line written elsewhere: the window ends as if the user had composed the line
// with its controls (name and house taken, the creation mode chosen and its flags added, every
// class and mission entered in turn, each entry idle again), with the line exactly as written
// in its cells and the cursors after the last class and the last mission.

#include "game/units.h"
#include "line/display.h"
#include "line/team_lists.h"
#include "opening/list_value.h"
#include "team/team_window.h"

namespace team {

namespace {

constexpr int kFirstValueCell = 3;
constexpr int kModeBits = 24;  // the creation modes' values; the flag boxes add the low bits
constexpr int kNothingPending = 3;

// The category and row of a unit code that the lists hold, as the game matches codes.
struct ListedUnit {
  const UnitCategory* category = nullptr;
  int row = -1;
};

ListedUnit listed(std::string_view code) {
  const game::GameUnit* unit = game::findUnit(code);
  if (unit == nullptr) return {};
  for (const UnitCategory& category : kCategories)
    for (std::size_t r = 0; r < category.units.size(); ++r)
      if (category.units[r].code == unit->code) return {&category, static_cast<int>(r)};
  return {};
}

// The text after a cell's leading separator.
std::string afterSeparator(const std::string& cell) {
  return cell.empty() ? cell : cell.substr(1);
}

}  // namespace

opening::Opening TeamWindow::readLine(std::string_view text) {
  return opening::readTeamLine(text, kRecordCells);
}

void TeamWindow::showOpened(const opening::OpenedLine& line) {
  form::Window& w = window();
  cells_[kNameCell] = line.name;
  cells_[kNameCell + 1] = "=";
  int cell = kFirstValueCell;
  for (const opening::ValueCell& value : line.values) cells_[cell++] = value.cell;
  for (; cell <= cells_.count(); ++cell) cells_[cell] = line::kUnusedCell;
  const auto valueAt = [&](int at) -> const opening::ValueCell& {
    return line.values.at(static_cast<std::size_t>(at - kFirstValueCell));
  };

  w.setText(kNameBox, line.name);
  const opening::ValueCell& house = valueAt(kHouseCell);
  opening::showInList(w, kHouseBox, opening::houseRow(house.number), house.field);

  // The creation mode chosen and its flags added: the boxes hidden again, ticked as added.
  hideEntryControls();
  for (int element = 1; element <= static_cast<int>(vars_.entryState.size()); ++element)
    entryState(element) = kIdle;
  vars_.optionFlags = valueAt(kFlagsCell).number.value;
  for (const CreationMode& mode : kCreationModes)
    w.setValue(mode.option, vars_.optionFlags >= 0 && vars_.optionFlags < 32 &&
                                    (vars_.optionFlags & kModeBits) == mode.value
                                ? 1
                                : 0);
  for (const FlagBox& box : kFlagBoxes) {
    w.hide(box.name);
    w.setValue(box.name, (vars_.optionFlags & box.bit) != 0 ? 1 : 0);
  }

  // Every class and every mission in turn, as their entries leave the lists.
  vars_.classCursor = line.classes == 0 ? kNoClasses : 2 * line.classes - 2;
  for (int c = 0; c < line.classes; ++c) {
    const opening::ValueCell& code = valueAt(11 + 2 * c);
    if (const ListedUnit unit = listed(code.field); unit.category != nullptr)
      w.selectRow(unit.category->combo, unit.row);
    w.setText(kCountBox, afterSeparator(valueAt(12 + 2 * c).cell));
  }
  vars_.missionCursor = 2 * line.missions - 2;
  const int firstMission = missionCountCell(vars_.classCursor) + 1;
  for (int m = 0; m < line.missions; ++m) {
    const opening::ValueCell& mission = valueAt(firstMission + 2 * m);
    opening::showInList(w, kMissionList, mission.number.value, mission.field);
    if (mission.number.value == 0) {
      const opening::ValueCell& target = valueAt(firstMission + 2 * m + 1);
      opening::showInList(w, kTargetList, target.number.value, target.field);
    }
  }
  if (line.missions > 0) {
    vars_.pendingParam.argumentSource = kNothingPending;
    w.setText(kArgumentBox, "");
  }

  lineText_ = line.text;
  vars_.lastCell = kNameCell + 1 + static_cast<int>(line.values.size());
  w.setText(kLineBox, lineText_);
  w.setFocus(kLineBox);
  showCheck();
}

}  // namespace team
