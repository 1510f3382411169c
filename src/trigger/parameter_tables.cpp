// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
#include "trigger/parameter_tables.h"

namespace trigger {

namespace {

constexpr ParameterEntry kNone{};
constexpr ParameterEntry typed(int parameter) {
  return {parameter, kTyped};
}
constexpr ParameterEntry second(int kind) {
  return {2, kind};
}
constexpr ParameterEntry thirdHouse{3, kHouse};

}  // namespace

const std::array<ParameterEntry, kEventNames.size()> kEventParameters = {{
    kNone,                 // 0 No Event
    second(kHouse),        // 1 Entered By
    {0, kNoPicker, ",1"},  // 2 Spied By: the second parameter is always 1
    typed(2),              // 3 Thieved By
    kNone,                 // 4 Discovered By Player
    second(kHouse),        // 5 House Discovered
    kNone,                 // 6 Attacked By Anybody
    kNone,                 // 7 Destroyed By Anybody
    kNone,                 // 8 Any Event
    second(kHouse),        // 9 Destroyed, Units, All
    second(kHouse),        // 10 Destroyed, Buildings, All
    second(kHouse),        // 11 Destroyed, All
    typed(2),              // 12 Credits Exceed
    typed(2),              // 13 Elapsed Time
    kNone,                 // 14 Mission Timer Expired
    typed(2),              // 15 Destroyed Buildings #: a count, in both slots
    typed(2),              // 16 Destroyed Units #: a count, in both slots
    kNone,                 // 17 No Factories left: watches the trigger's own house
    kNone,                 // 18 Civilians Evacuated
    second(kBuilding),     // 19 Build Building Type
    second(kVehicle),      // 20 Build Unit Type
    second(kInfantry),     // 21 Build Infantery Type
    second(kAircraft),     // 22 Build Aircraft Type
    typed(1),              // 23 Leaves Map ( Team )
    second(kHouse),        // 24 Zone Entry by
    typed(2),              // 25 Crosses Horisontal line
    typed(2),              // 26 Crosses Vertical line
    typed(2),              // 27 Global is Set
    typed(2),              // 28 Global is Clear
    typed(2),              // 29 Destroyed, Fakes, All
    second(kHouse),        // 30 Low Power
    kNone,                 // 31 All Bridges Destroyed
    second(kBuilding),     // 32 Buildings Exists
}};

const std::array<ParameterEntry, kActionNames.size()> kActionParameters = {{
    kNone,       // 0 No action
    thirdHouse,  // 1 Winner is
    thirdHouse,  // 2 Loser is
    thirdHouse,  // 3 Production begins
    typed(1),    // 4 Create team
    typed(1),    // 5 Destroy team
    thirdHouse,  // 6 All to hunt
    typed(1),    // 7 Reinforcement (team)
    typed(3),    // 8 Drop zone flare (waypoint)
    thirdHouse,  // 9 Fire sale
    typed(3),    // 10 Play movie: the game reads the movie from the third parameter
    typed(3),    // 11 Text trigger (ID number)
    typed(2),    // 12 Destroy trigger
    thirdHouse,  // 13 Autocreate begins
    kNone,       // 14 NOTHING
    kNone,       // 15 Allow win
    kNone,       // 16 Reveal all map
    typed(3),    // 17 Reveal around waypoint
    typed(3),    // 18 Reveal zone of waypoint
    typed(3),    // 19 Play sound effect
    typed(3),    // 20 Play music theme
    typed(3),    // 21 Play speech
    typed(2),    // 22 Force trigger
    kNone,       // 23 Timer start
    kNone,       // 24 Timer stop
    typed(3),    // 25 Timer extend (1/10th min)
    typed(3),    // 26 Timer shorten (1/10th min)
    typed(3),    // 27 Timer set (1/10th min)
    typed(3),    // 28 Global set
    typed(3),    // 29 Global clear
    typed(3),    // 30 Auto base building: 0 off, 1 on
    kNone,       // 31 Grow shroud one 'step'
    kNone,       // 32 Destroy attached building
    typed(3),    // 33 Add 1-time special weapon
    typed(3),    // 34 Add repeating special weapon
    typed(3),    // 35 Preferred target
    kNone,       // 36 Launch nukes
}};

ParameterEntry parameterEntry(bool event, int row) {
  if (row < 0) return {};
  const auto index = static_cast<std::size_t>(row);
  if (event) return index < kEventParameters.size() ? kEventParameters[index] : ParameterEntry{};
  return index < kActionParameters.size() ? kActionParameters[index] : ParameterEntry{};
}

}  // namespace trigger
