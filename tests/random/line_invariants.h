// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
#pragma once
// What must hold after every user action, whatever the user did: the line box shows the
// assembly of the cells whenever the cells changed or a handler showed the line, the trigger
// line is its twenty cells, the team line ends at its last used cell (and at least at cell 13
// but after a creation-mode option), and the class and mission counts agree with the classes
// and missions entered.

#include <string>
#include <vector>

#include "form/window_model.h"
#include "random_user.h"

namespace random_use {

class LineInvariants {
 public:
  // Call before each action with the editor as it stands (nullptr when it is closed) and the
  // text its line box shows.
  void before(const form::WindowModel* editor, const std::string& lineBox);
  // Call after the action with what the user sees now: the line box and the control that holds
  // the editor's keyboard focus. Returns the invariants the action broke.
  std::vector<std::string> after(const form::WindowModel* editor, const Action& action,
                                 const std::string& lineBox, const std::string& focus);

 private:
  void checkLine(const form::WindowModel& editor, const Action& action, const std::string& lineBox,
                 const std::string& focus, std::vector<std::string>& broken) const;
  void checkTriggerCells(const form::WindowModel& editor, std::vector<std::string>& broken) const;
  void checkTeamCounts(const form::WindowModel& editor, const Action& action,
                       std::vector<std::string>& broken) const;

  const form::WindowModel* editor_ = nullptr;
  std::vector<std::string> cells_;
  std::string lineBox_;
  long classCursor_ = -2;
  long missionCursor_ = -2;
};

}  // namespace random_use
