// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
#pragma once
// A pasted line read for the trigger or the team record: its name, its values as cells, and
// for a team line its class and mission counts; or why the record cannot take it.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "opening/value_cells.h"

namespace opening {

struct OpenedLine {
  std::string text;               // the whole line, blanks around it dropped
  std::string name;               // what stands before the "=", as written
  std::vector<ValueCell> values;  // the cells after the "="
  int classes = 0;                // of a team line
  int missions = 0;
};

struct Opening {
  std::optional<OpenedLine> line;
  std::string refusal;  // in plain words, when there is no line
};

// A trigger line has 18 values (20 cells with the name and the "=").
Opening readTriggerLine(std::string_view pasted);
// A team line has its head, the classes its class count announces, the mission count and the
// missions it announces, within `recordCells` cells with the name and the "=".
Opening readTeamLine(std::string_view pasted, int recordCells);

}  // namespace opening
