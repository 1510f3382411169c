// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
#pragma once
// The names the trigger window offers in its combo boxes. A name's row, counted from 0, is the
// number that enters the trigger line, so these lists are the numbering. The house list and the
// unit lists are shared with the team window (line/house_list.h, line/unit_lists.h).

#include <array>
#include <string_view>

namespace trigger {

inline constexpr auto kEventNames = std::to_array<std::string_view>({
    "No Event",
    "Entered By",
    "Spied By",
    "Thieved By",
    "Discovered By Player",
    "House Discovered",
    "Attacked By Anybody",
    "Destroyed By Anybody",
    "Any Event",
    "Destroyed, Units, All",
    "Destroyed, Buildings, All",
    "Destroyed, All",
    "Credits Exceed",
    "Elapsed Time",
    "Mission Timer Expired",
    "Destroyed Buildings #",
    "Destroyed Units #",
    "No Factories left",
    "Civilians Evacuated",
    "Build Building Type",
    "Build Unit Type",
    "Build Infantery Type",
    "Build Aircraft Type",
    "Leaves Map ( Team )",
    "Zone Entry by",
    "Crosses Horisontal line",
    "Crosses Vertical line",
    "Global is Set",
    "Global is Clear",
    "Destroyed, Fakes, All",
    "Low Power",
    "All Bridges Destroyed",
    "Buildings Exists",
});

inline constexpr auto kActionNames = std::to_array<std::string_view>({
    "No action",
    "Winner is",
    "Loser is",
    "Production begins",
    "Create team",
    "Destroy team",
    "All to hunt",
    "Reinforcement (team)",
    "Drop zone flare (waypoint)",
    "Fire sale",
    "Play movie",
    "Text trigger (ID number)",
    "Destroy trigger",
    "Autocreate begins",
    " NOTHING ",
    "Allow win",
    "Reveal all map",
    "Reveal around waypoint",
    "Reveal zone of waypoint",
    "Play sound effect",
    "Play music theme",
    "Play speech",
    "Force trigger",
    "Timer start",
    "Timer stop",
    "Timer extend (1/10th min)",
    "Timer shorten (1/10th min)",
    "Timer set (1/10th min)",
    "Global set",
    "Global clear",
    "Auto base building",
    "Grow shroud one 'step'",
    "Destroy attached building",
    "Add 1-time special weapon",
    "Add repeating special weapon",
    "Preferred target",
    "Launch nukes",
});

// In the game's own numbering: the Soviet barracks is building 21 and the Allied one 22, and six
// walls come before the two mines.
inline constexpr auto kBuildingNames = std::to_array<std::string_view>({
    "Allied Technology Centre",
    "Iron Curtain",
    "Weapons Factory",
    "Chronosphere",
    "Pillbox",
    "Camouflaged Pillbox",
    "Radar Dome",
    "Gap Generator",
    "Gun Turret",
    "Anti-Aircraft Gun",
    "Flame Turret",
    "Construction Yard",
    "Ore Refinery",
    "Ore Silo",
    "Helicopter Pad",
    "SAM Site",
    "Airfield",
    "Power Plant",
    "Advanced Power Plant",
    "Soviet Technology Centre",
    "Hospital",
    "Barracks (Soviet)",
    "Barracks (Allied)",
    "Dog Kennel",
    "Service Depot",
    "Bio-Research Laboratory",
    "Technology Centre/Prison",
    "Ship Yard",
    "Sub Pen",
    "Missile Silo",
    "Forward Command Post",
    "Tesla Coil",
    "Fake Weapons Factory",
    "Fake Construction Yard",
    "Fake Ship Yard",
    "Fake Sub Pen",
    "Fake Radar Dome",
    "Sandbag Wall",
    "Chain Link Fence",
    "Concrete Wall",
    "Barbwire Fence",
    "Wood Fence",
    "Wire Fence",
    "Anti-vehicle mine",
    "Anti-personnel mine",
});

static_assert(kEventNames.size() == 33);
static_assert(kActionNames.size() == 37);
static_assert(kBuildingNames.size() == 45);

}  // namespace trigger
