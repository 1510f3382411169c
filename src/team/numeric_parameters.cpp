// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
// Cells 5 to 9: five two-click entries of a button and a box. The third and fourth parameter
// share the box Text3, so each waits while the other is under way.

#include "team/team_window.h"

namespace team {

void TeamWindow::numericClick(const NumericEntry& entry) {
  int& state = entryState(entry.state);
  const bool boxTaken = entry.partner != 0 && entryState(entry.partner) != kIdle;
  if (!boxTaken) {
    // A shown entry whose box was hidden under it shows the box again, so it can be armed.
    if (state == kIdle || state == kShown) {
      window().show(entry.box);
      state = kShown;
    } else if (state == kArmed) {
      window().hide(entry.box);
      cells_[entry.cell] = "," + window().text(entry.box);
      state = kIdle;
    }
  }
  showLine();
}

void TeamWindow::armNumericEntries(std::string_view box) {
  for (const NumericEntry& entry : kNumericEntries)
    if (entry.box == box && entryState(entry.state) == kShown) entryState(entry.state) = kArmed;
}

}  // namespace team
