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
  const int target = missionCell(classCursor_, missionCursor_);
  // A mission whose pair would not lie within the record is not begun.
  if (cells_.contains(target) && cells_.contains(target + 1)) {
    const int row = window().selectedRow(kMissionList);
    if (row >= 0 && row < static_cast<int>(kMissions.size())) {
      switch (kMissions[static_cast<std::size_t>(row)].input) {
        case ArgumentInput::Targets:
          window().show(kTargetList);
          pendingParam_.argumentSource = kFromTargets;
          break;
        case ArgumentInput::Text:
          window().show(kArgumentBox);
          pendingParam_.argumentSource = kFromText;
          break;
        case ArgumentInput::None:
          pendingParam_.argumentSource = kFromText;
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
  const int count = missionCountCell(classCursor_);
  const int argument = argumentCell(classCursor_, missionCursor_);
  const bool fits = cells_.contains(count) && cells_.contains(argument);
  if (fits) {
    cells_[count] = "," + line::integerText(missionCursor_ / 2 + 2);
    if (pendingParam_.argumentSource == kFromText)
      cells_[argument] = ":" + window().text(kArgumentBox);
    else if (pendingParam_.argumentSource == kFromTargets)
      cells_[argument] = ":" + line::integerText(window().selectedRow(kTargetList));
  }
  showLine();
  pendingParam_.argumentSource = kNothingPending;
  hideEntryControls();
  if (fits) missionCursor_ += 2;
  window().setText(kArgumentBox, "");
}

}  // namespace team
