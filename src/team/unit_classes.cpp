// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
// The unit classes: four two-click category entries that share the count box Text8. An armed
// entry writes the next class pair, moving everything behind it two cells up, and the class
// count in cell 10.

#include "line/integer_text.h"
#include "team/team_window.h"
#include "team/unit_codes.h"

namespace team {

namespace {

const UnitCategory& categoryOf(std::string_view button) {
  for (const UnitCategory& category : kCategories)
    if (category.button == button) return category;
  return kCategories.front();  // every caller names one of the table's buttons
}

}  // namespace

std::optional<std::string> TeamWindow::chosenUnitCode(const UnitCategory& category) const {
  const int row = window().selectedRow(category.combo);
  if (row >= 0)
    return std::string(kUnitCodes.at(static_cast<std::size_t>(row + category.codeOffset)));
  // Text typed over the list is taken as the code itself, for units the lists lack.
  const std::string& typed = window().text(category.combo);
  if (typed.empty()) return std::nullopt;
  return typed;
}

void TeamWindow::showCategoryEntry(const UnitCategory& category) {
  window().show(category.combo);
  window().show("Text8");
  window().show("Label2");
}

void TeamWindow::categoryClick(const UnitCategory& category) {
  bool otherBusy = false;
  for (const UnitCategory& other : kCategories)
    if (other.entry != category.entry && entryState(other.entry) != kIdle) otherBusy = true;
  int& state = entryState(category.entry);
  if (!otherBusy) {
    if (state == kIdle || state == kShown) {
      // Also brings back an open entry whose controls a mission button hid.
      showCategoryEntry(category);
      state = kShown;
    } else if (state == kArmed) {
      const std::optional<std::string> code = chosenUnitCode(category);
      const std::optional<int> pending =
          missionPending() ? std::optional<int>(argumentCell(classCursor_, missionCursor_))
                           : std::nullopt;
      if (code && classFits(cells_, classCursor_, pending)) {
        insertClass(cells_, classCursor_, *code, window().text("Text8"));
        for (std::string_view combo : {"Combo18", "Combo20", "Combo19", "Combo21"})
          window().hide(combo);
        window().hide("Text8");
        window().hide("Label2");
        state = kIdle;
        classCursor_ += 2;
        cells_[10] = "," + line::integerText((classCursor_ + 2) / 2);
      } else {
        // Refused: the record stays whole and the entry stays armed in view, so the user can
        // pick another unit or clear the team.
        showCategoryEntry(category);
      }
    }
  }
  showLine();
}

void TeamWindow::infantryClick() {
  categoryClick(categoryOf("Command4"));
}
void TeamWindow::vehiclesClick() {
  categoryClick(categoryOf("Command5"));
}
void TeamWindow::shipsClick() {
  categoryClick(categoryOf("Command6"));
}
void TeamWindow::planesClick() {
  categoryClick(categoryOf("Command10"));
}

void TeamWindow::countBoxMove() {
  for (int element = 1; element <= 4; ++element)
    if (entryState(element) == kShown) entryState(element) = kArmed;
}

}  // namespace team
