// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
// Cells 5 to 9: five two-click entries of a button and a box. The third and fourth parameter
// share the box Text3, so each waits while the other is under way.

#include <array>

#include "team/team_window.h"

namespace team {

struct NumericEntry {
  std::string_view button;
  std::string_view box;
  int element;  // of EntryState; also the cell written
  int partner;  // the entry sharing the box, 0 for none
};

namespace {

constexpr std::array<NumericEntry, 5> kNumericEntries = {{
    {"Command8", "Text3", 5, 6},
    {"Command9", "Text3", 6, 5},
    {"Command11", "Text10", 7, 0},
    {"Command12", "Text11", 8, 0},
    {"Command13", "Text12", 9, 0},
}};

const NumericEntry& entryOf(std::string_view button) {
  for (const NumericEntry& entry : kNumericEntries)
    if (entry.button == button) return entry;
  return kNumericEntries.front();  // every caller names one of the table's buttons
}

}  // namespace

void TeamWindow::numericClick(const NumericEntry& entry) {
  int& state = entryState(entry.element);
  const bool boxTaken = entry.partner != 0 && entryState(entry.partner) != kIdle;
  if (!boxTaken) {
    // A shown entry whose box was hidden under it shows the box again, so it can be armed.
    if (state == kIdle || state == kShown) {
      window().show(entry.box);
      state = kShown;
    } else if (state == kArmed) {
      window().hide(entry.box);
      cells_[entry.element] = "," + window().text(entry.box);
      state = kIdle;
    }
  }
  showLine();
}

void TeamWindow::armNumericEntries(std::string_view box) {
  for (const NumericEntry& entry : kNumericEntries)
    if (entry.box == box && entryState(entry.element) == kShown) entryState(entry.element) = kArmed;
}

void TeamWindow::thirdParameterClick() {
  numericClick(entryOf("Command8"));
}
void TeamWindow::fourthParameterClick() {
  numericClick(entryOf("Command9"));
}
void TeamWindow::maxOnFieldClick() {
  numericClick(entryOf("Command11"));
}
void TeamWindow::waypointClick() {
  numericClick(entryOf("Command12"));
}
void TeamWindow::triggerNumberClick() {
  numericClick(entryOf("Command13"));
}

void TeamWindow::parameterBoxMove() {
  armNumericEntries("Text3");
}
void TeamWindow::maxOnFieldBoxMove() {
  armNumericEntries("Text10");
}
void TeamWindow::waypointBoxMove() {
  armNumericEntries("Text11");
}
void TeamWindow::triggerNumberBoxMove() {
  armNumericEntries("Text12");
}

}  // namespace team
