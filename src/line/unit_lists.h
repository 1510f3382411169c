// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
#pragma once
// The units of the four categories, each name beside the code the game knows it by. Both
// editors show the names in this order; only the team editor writes the codes.

#include <array>
#include <string_view>

namespace line {

struct Unit {
  std::string_view name;
  std::string_view code;
};

inline constexpr std::array<Unit, 24> kInfantry = {{
    {"Rifle Infantry", "E1"},
    {"Grenadier", "E2"},
    {"Rocket Soldier", "E3"},
    {"Flamethrower", "E4"},
    {"Engineer", "E6"},
    {"Tanya", "E7"},
    {"Spy", "SPY"},
    {"Thief", "THF"},
    {"Field Medic", "MEDI"},
    {"General", "GNRL"},
    {"Attack Dog", "DOG"},
    {"Joe", "C1"},
    {"Barry", "C2"},
    {"Shelly", "C3"},
    {"Maria", "C4"},
    {"Karen", "C5"},
    {"Steve", "C6"},
    {"Phil", "C7"},
    {"Dwight", "C8"},
    {"Erik", "C9"},
    {"Scientist", "C10"},
    {"Prof.Einstein", "EINSTEIN"},
    {"Agent Delphi", "DELPHI"},
    {"Agent Chan", "CHAN"},
}};

inline constexpr std::array<Unit, 14> kVehicles = {{
    {"Mammoth Tank", "4TNK"},
    {"Heavy Tank", "3TNK"},
    {"Medium Tank", "2TNK"},
    {"Light Tank", "1TNK"},
    {"APC", "APC"},
    {"Mine Layer", "MNLY"},
    {"Ranger", "JEEP"},
    {"Ore Truck", "HARV"},
    {"Artillery", "ARTY"},
    {"Radar Jammer", "MRJ"},
    {"Gap Generator", "MGG"},
    {"Construction Vehicle", "MCV"},
    {"V2 Rocket Launcher", "V2RL"},
    {"Convoy Truck", "TRUK"},
}};

inline constexpr std::array<Unit, 7> kPlanes = {{
    {"Chinook Helicopter", "TRAN"},
    {"Badger Bomber", "BADR"},
    {"Spy Plane", "U2"},
    {"MIG Attack Plane", "MIG"},
    {"Yak Attack Plane", "YAK"},
    {"Longbow Helicopter", "HELI"},
    {"Hind Helicopter", "HIND"},
}};

inline constexpr std::array<Unit, 5> kShips = {{
    {"Submarine", "SS"},
    {"Destroyer", "DD"},
    {"Cruiser", "CA"},
    {"Transporter", "LST"},
    {"Gun Boat", "PT"},
}};

}  // namespace line
