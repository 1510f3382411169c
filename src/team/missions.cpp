// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
// The mission script behind the class block: Insert Command writes the next mission cell and
// shows the argument input the mission needs; Add writes the mission count and the argument.

#include "line/integer_text.h"
#include "team/catalogues.h"
#include "team/team_window.h"

namespace team {

namespace {

// PendingParam(1): where the pending mission's argument comes from.
constexpr int kFromTargets = 0;
constexpr int kFromText = 1;
constexpr int kNothingPending = 3;

}  // namespace

bool TeamWindow::missionPending() const {
  return window().isVisible("Command7");
}

void TeamWindow::insertCommandClick() {
  hideEntryControls();
  const int target = missionCell(classCursor_, missionCursor_);
  // A mission whose pair would not lie within the record is not begun.
  if (cells_.contains(target) && cells_.contains(target + 1)) {
    const int row = window().selectedRow("Combo24");
    if (row >= 0 && row < static_cast<int>(kMissions.size())) {
      switch (kMissions[static_cast<std::size_t>(row)].input) {
        case ArgumentInput::Targets:
          window().show("Combo2");
          pendingParam_[0] = kFromTargets;
          break;
        case ArgumentInput::Text:
          window().show("Text9");
          pendingParam_[0] = kFromText;
          break;
        case ArgumentInput::None:
          pendingParam_[0] = kFromText;
          window().setText("Text9", "0");
          break;
      }
    }
    window().show("Command7");
    cells_[target] = "," + line::integerText(row);
  }
  showLine();
}

void TeamWindow::missionAddClick() {
  const int count = missionCountCell(classCursor_);
  const int argument = argumentCell(classCursor_, missionCursor_);
  const bool fits = cells_.contains(count) && cells_.contains(argument);
  if (fits) {
    cells_[count] = "," + line::integerText(missionCursor_ / 2 + 2);
    if (pendingParam_[0] == kFromText)
      cells_[argument] = ":" + window().text("Text9");
    else if (pendingParam_[0] == kFromTargets)
      cells_[argument] = ":" + line::integerText(window().selectedRow("Combo2"));
  }
  showLine();
  pendingParam_[0] = kNothingPending;
  hideEntryControls();
  if (fits) missionCursor_ += 2;
  window().setText("Text9", "");
}

}  // namespace team
