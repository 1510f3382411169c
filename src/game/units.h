// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
#pragma once
// The units the game knows by the code a team line names: its own table, apart from the
// editors' lists, with the units that the expansions added.

#include <array>
#include <string_view>

namespace game {

enum class UnitKind { Infantry, Vehicle, Aircraft, Vessel };

struct GameUnit {
  std::string_view code;
  std::string_view name;
  UnitKind kind;
  bool expansion;  // known only to the game built with the expansions
};

// In the order of their kind's enumeration (DEFINES.H InfantryType, UnitType, AircraftType,
// VesselType), which the data of "Build Unit Type" and its kin count in.
// IDATA.CPP, UDATA.CPP, AADATA.CPP, VDATA.CPP: the INI names of the type classes; the
// expansion units are those under FIXIT_CSII, FIXIT_ANTS, FIXIT_CARRIER and
// FIXIT_PHASETRANSPORT, which DEFINES.H of the released game turns on.
inline constexpr std::array<GameUnit, 62> kGameUnits = {{
    {"E1", "Rifle Infantry", UnitKind::Infantry, false},
    {"E2", "Grenadier", UnitKind::Infantry, false},
    {"E3", "Rocket Soldier", UnitKind::Infantry, false},
    {"E4", "Flamethrower", UnitKind::Infantry, false},
    {"E6", "Engineer", UnitKind::Infantry, false},
    {"E7", "Tanya", UnitKind::Infantry, false},
    {"SPY", "Spy", UnitKind::Infantry, false},
    {"THF", "Thief", UnitKind::Infantry, false},
    {"MEDI", "Field Medic", UnitKind::Infantry, false},
    {"GNRL", "General", UnitKind::Infantry, false},
    {"DOG", "Attack Dog", UnitKind::Infantry, false},
    {"C1", "Joe", UnitKind::Infantry, false},
    {"C2", "Barry", UnitKind::Infantry, false},
    {"C3", "Shelly", UnitKind::Infantry, false},
    {"C4", "Maria", UnitKind::Infantry, false},
    {"C5", "Karen", UnitKind::Infantry, false},
    {"C6", "Steve", UnitKind::Infantry, false},
    {"C7", "Phil", UnitKind::Infantry, false},
    {"C8", "Dwight", UnitKind::Infantry, false},
    {"C9", "Erik", UnitKind::Infantry, false},
    {"C10", "Scientist", UnitKind::Infantry, false},
    {"EINSTEIN", "Prof.Einstein", UnitKind::Infantry, false},
    {"DELPHI", "Agent Delphi", UnitKind::Infantry, false},
    {"CHAN", "Agent Chan", UnitKind::Infantry, false},
    {"SHOK", "Shock Trooper", UnitKind::Infantry, true},
    {"MECH", "Mechanic", UnitKind::Infantry, true},
    {"4TNK", "Mammoth Tank", UnitKind::Vehicle, false},
    {"3TNK", "Heavy Tank", UnitKind::Vehicle, false},
    {"2TNK", "Medium Tank", UnitKind::Vehicle, false},
    {"1TNK", "Light Tank", UnitKind::Vehicle, false},
    {"APC", "APC", UnitKind::Vehicle, false},
    {"MNLY", "Mine Layer", UnitKind::Vehicle, false},
    {"JEEP", "Ranger", UnitKind::Vehicle, false},
    {"HARV", "Ore Truck", UnitKind::Vehicle, false},
    {"ARTY", "Artillery", UnitKind::Vehicle, false},
    {"MRJ", "Radar Jammer", UnitKind::Vehicle, false},
    {"MGG", "Gap Generator", UnitKind::Vehicle, false},
    {"MCV", "Construction Vehicle", UnitKind::Vehicle, false},
    {"V2RL", "V2 Rocket Launcher", UnitKind::Vehicle, false},
    {"TRUK", "Convoy Truck", UnitKind::Vehicle, false},
    {"ANT1", "Giant Ant", UnitKind::Vehicle, true},
    {"ANT2", "Giant Ant", UnitKind::Vehicle, true},
    {"ANT3", "Giant Ant", UnitKind::Vehicle, true},
    {"CTNK", "Chrono Tank", UnitKind::Vehicle, true},
    {"TTNK", "Tesla Tank", UnitKind::Vehicle, true},
    {"QTNK", "M.A.D. Tank", UnitKind::Vehicle, true},
    {"DTRK", "Demolition Truck", UnitKind::Vehicle, true},
    {"STNK", "Phase Transport", UnitKind::Vehicle, true},
    {"TRAN", "Chinook Helicopter", UnitKind::Aircraft, false},
    {"BADR", "Badger Bomber", UnitKind::Aircraft, false},
    {"U2", "Spy Plane", UnitKind::Aircraft, false},
    {"MIG", "MIG Attack Plane", UnitKind::Aircraft, false},
    {"YAK", "Yak Attack Plane", UnitKind::Aircraft, false},
    {"HELI", "Longbow Helicopter", UnitKind::Aircraft, false},
    {"HIND", "Hind Helicopter", UnitKind::Aircraft, false},
    {"SS", "Submarine", UnitKind::Vessel, false},
    {"DD", "Destroyer", UnitKind::Vessel, false},
    {"CA", "Cruiser", UnitKind::Vessel, false},
    {"LST", "Transporter", UnitKind::Vessel, false},
    {"PT", "Gun Boat", UnitKind::Vessel, false},
    {"MSUB", "Missile Sub", UnitKind::Vessel, true},
    {"CARR", "Aircraft Carrier", UnitKind::Vessel, true},
}};

// The unit the game knows by this code, matched ignoring case as the From_Name functions do
// (stricmp); nullptr when it knows none. Without `expansions`, the 1996 release's units alone.
const GameUnit* findUnit(std::string_view code, bool expansions = true);

// The unit of this kind that the game numbers `index`, or nullptr.
const GameUnit* unitOfKind(UnitKind kind, int index);

}  // namespace game
