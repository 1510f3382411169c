// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
// The mission script behind the class block: Insert Command writes the next mission cell and
// shows the argument input the mission needs; Add writes the mission count and the argument.

#include "line/integer_text.h"
#include "line/team_lists.h"
#include "team/team_window.h"

namespace team {

namespace {

// PendingParam: where the pending mission's argument comes from.
constexpr int kFromTargets = 0;
constexpr int kFromText = 1;
constexpr int kNothingPending = 3;

}  // namespace

bool TeamWindow::missionPending() const {
  return window().isVisible(kMissionAddButton);
}

void TeamWindow::insertCommand() {
  hideEntryControls();
  const int target = missionCell(vars_.classCursor, vars_.missionCursor);
  // A mission whose pair would not lie within the record is not begun.
  if (cells_.contains(target) && cells_.contains(target + 1)) {
    const int row = window().selectedRow(kMissionList);
    if (row >= 0 && row < static_cast<int>(kMissions.size())) {
      switch (kMissions[static_cast<std::size_t>(row)].input) {
        case ArgumentInput::Targets:
          window().show(kTargetList);
          vars_.pendingParam.argumentSource = kFromTargets;
          break;
        case ArgumentInput::Text:
          window().show(kArgumentBox);
          vars_.pendingParam.argumentSource = kFromText;
          break;
        case ArgumentInput::None:
          vars_.pendingParam.argumentSource = kFromText;
          window().setText(kArgumentBox, "0");
          break;
      }
    }
    window().show(kMissionAddButton);
    cells_[target] = "," + line::integerText(row);
  }
  showLine();
}

void TeamWindow::addMission() {
  const int count = missionCountCell(vars_.classCursor);
  const int argument = argumentCell(vars_.classCursor, vars_.missionCursor);
  const bool fits = cells_.contains(count) && cells_.contains(argument);
  if (fits) {
    cells_[count] = "," + line::integerText(vars_.missionCursor / 2 + 2);
    if (vars_.pendingParam.argumentSource == kFromText)
      cells_[argument] = ":" + window().text(kArgumentBox);
    else if (vars_.pendingParam.argumentSource == kFromTargets)
      cells_[argument] = ":" + line::integerText(window().selectedRow(kTargetList));
  }
  showLine();
  vars_.pendingParam.argumentSource = kNothingPending;
  hideEntryControls();
  if (fits) vars_.missionCursor += 2;
  window().setText(kArgumentBox, "");
}

}  // namespace team
