// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
// The unit classes: four two-click category entries that share the count box Text8. An armed
// entry writes the next class pair, moving everything behind it two cells up, and the class
// count in cell 10.

#include "line/integer_text.h"
#include "team/team_window.h"
#include "team/unit_codes.h"

namespace team {

std::optional<std::string> TeamWindow::chosenUnitCode(const UnitCategory& category) const {
  const int row = window().selectedRow(category.combo);
  if (row >= 0) {
    const int index = row + category.codeOffset;
    return std::string(kUnitCodes.at(static_cast<std::size_t>(index)));
  }
  // Text typed over the list is taken as the code itself, for units the lists lack.
  const std::string& typed = window().text(category.combo);
  if (typed.empty()) return std::nullopt;
  return typed;
}

void TeamWindow::showCategoryEntry(const UnitCategory& category) {
  window().show(category.combo);
  window().show(kCountBox);
  window().show(kCountLabel);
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
          missionPending()
              ? std::optional<int>(argumentCell(vars_.classCursor, vars_.missionCursor))
              : std::nullopt;
      if (code && classFits(cells_, vars_.classCursor, pending)) {
        insertClass(cells_, vars_.classCursor, *code, window().text(kCountBox));
        for (const UnitCategory& other : kCategories) window().hide(other.combo);
        window().hide(kCountBox);
        window().hide(kCountLabel);
        state = kIdle;
        vars_.classCursor = cursorAfterClass(vars_.classCursor);
        cells_[kClassCountCell] = "," + line::integerText((vars_.classCursor + 2) / 2);
      } else {
        // Refused: the record stays whole and the entry stays armed in view, so the user can
        // pick another unit or clear the team.
        showCategoryEntry(category);
      }
    }
  }
  showLine();
}

void TeamWindow::countBoxMove() {
  for (int element = 1; element <= 4; ++element)
    if (entryState(element) == kShown) entryState(element) = kArmed;
}

}  // namespace team
