// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
#pragma once
// The team window's fixed lists beside the units: the missions, each with the argument input
// it needs, and the targets of the mission "Attack". A row's position is the number written.

#include <array>
#include <string_view>

namespace team {

// Where the argument of a mission comes from.
enum class ArgumentInput {
  Targets,  // the target list Combo2
  Text,     // typed into Text9
  None,     // no input: the argument is 0
};

struct Mission {
  std::string_view name;
  ArgumentInput input;
};

inline constexpr std::array<Mission, 17> kMissions = {{
    {"Attack", ArgumentInput::Targets},
    {"Attack Waypoint", ArgumentInput::Text},
    {"Change Formation to", ArgumentInput::Text},
    {"Move to waypoint", ArgumentInput::Text},
    {"Move to cell", ArgumentInput::Text},
    {"Guard area (1/10th min)", ArgumentInput::Text},
    {"Jump to line #", ArgumentInput::Text},
    {"Attack Tarcom", ArgumentInput::None},
    {"Unload", ArgumentInput::None},
    {"Deploy", ArgumentInput::None},
    {"Follow friendlies", ArgumentInput::None},
    {"Do this", ArgumentInput::Text},
    {"Set global", ArgumentInput::Text},
    {"Invulnerable", ArgumentInput::None},
    {"Load onto transport", ArgumentInput::None},
    {"Spy on building @ waypoint", ArgumentInput::Text},
    {"Patrol to waypoint", ArgumentInput::Text},
}};

inline constexpr std::array<std::string_view, 12> kTargets = {
    "Nothing",      "Anything",  "Any Buildings",     "Harvesters",           "Any infantery",
    "Any Vehicles", "Any Ships", "Factory buildings", "Defensive structures", "Base Threats",
    "Power plants", "Fakes",
};

}  // namespace team
