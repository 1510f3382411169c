// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
// Cell 4, the team flags: a creation mode from the options plus the bits of the ticked boxes.

#include "line/integer_text.h"
#include "team/team_window.h"

namespace team {

void TeamWindow::chooseCreationMode(int value) {
  vars_.optionFlags = value;
  cells_[kFlagsCell] = "," + line::integerText(vars_.optionFlags);
  for (const FlagBox& box : kFlagBoxes) window().setValue(box.name, 0);
  for (const FlagBox& box : kFlagBoxes) window().show(box.name);
  showLineUnraised();
}

void TeamWindow::addFlags() {
  // The boxes are hidden until an option is chosen, and again once its flags are added.
  if (!window().isVisible(kFlagBoxes.front().name)) return;
  for (const FlagBox& box : kFlagBoxes)
    if (window().value(box.name) != 0) vars_.optionFlags += box.bit;
  cells_[kFlagsCell] = "," + line::integerText(vars_.optionFlags);
  showLine();
  for (const FlagBox& box : kFlagBoxes) window().hide(box.name);
}

}  // namespace team
