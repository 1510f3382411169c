// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
// Cell 4, the team flags: a creation mode from the options plus the bits of the ticked boxes.

#include <array>

#include "line/integer_text.h"
#include "team/team_window.h"

namespace team {

namespace {

struct FlagBox {
  std::string_view name;
  int bit;
};

constexpr std::array<FlagBox, 3> kFlagBoxes = {{{"rep", 1}, {"Check1", 2}, {"Check2", 4}}};

}  // namespace

void TeamWindow::chooseCreationMode(int value) {
  optionFlags_ = value;
  cells_[4] = "," + line::integerText(optionFlags_);
  for (const FlagBox& box : kFlagBoxes) window().setValue(box.name, 0);
  for (const FlagBox& box : kFlagBoxes) window().show(box.name);
  showLineUnraised();
}

void TeamWindow::basicCreationClick() {
  chooseCreationMode(0);
}
void TeamWindow::createInstantClick() {
  chooseCreationMode(8);
}
void TeamWindow::reinforceClick() {
  chooseCreationMode(16);
}
void TeamWindow::reinforceInstantClick() {
  chooseCreationMode(24);
}

void TeamWindow::flagsAddClick() {
  // The boxes are hidden until an option is chosen, and again once its flags are added.
  if (!window().isVisible("rep")) return;
  for (const FlagBox& box : kFlagBoxes)
    if (window().value(box.name) != 0) optionFlags_ += box.bit;
  cells_[4] = "," + line::integerText(optionFlags_);
  showLine();
  for (const FlagBox& box : kFlagBoxes) window().hide(box.name);
}

}  // namespace team
