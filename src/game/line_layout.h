// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
#pragma once
// Where each value stands in a trigger line and in the head of a team line, as the game's
// Fill_In functions read them: one declaration for the checks and the explanations, held
// against the editors' cells.

#include <array>
#include <string_view>

#include "game/limits.h"

namespace game {

namespace trigger_field {
// TRIGTYPE.CPP TriggerTypeClass::Fill_In: persistence, house, event control, action control,
// then TEventClass::Read_INI twice (type, team, data) and TActionClass::Read_INI twice (type,
// team, trigger, data).
inline constexpr int kPersistence = 0, kHouse = 1, kEventControl = 2, kActionControl = 3;
constexpr int event(int e) {
  return 4 + 3 * e;
}
constexpr int action(int a) {
  return 10 + 4 * a;
}
inline constexpr int kTeam = 1, kEventData = 2;            // after an event's type
inline constexpr int kActionTrigger = 2, kActionData = 3;  // after an action's type
static_assert(action(2) == kTriggerFieldCount);

inline constexpr std::array<std::string_view, kTriggerFieldCount> kNames = {
    "the persistence",
    "the house",
    "the event control",
    "the action control",
    "event 1",
    "event 1's team",
    "event 1's data",
    "event 2",
    "event 2's team",
    "event 2's data",
    "action 1",
    "action 1's team",
    "action 1's trigger",
    "action 1's data",
    "action 2",
    "action 2's team",
    "action 2's trigger",
    "action 2's data",
};
}  // namespace trigger_field

namespace team_field {
// TEAMTYPE.CPP TeamTypeClass::Fill_In: the head, then the classes CODE:count, the mission count
// and the missions mission:argument.
inline constexpr int kHouse = 0, kFlags = 1, kOrigin = 5, kTrigger = 6, kClassCount = 7;
inline constexpr std::array<std::string_view, kTeamHeadFieldCount> kNames = {
    "the house",   "the flags",           "the recruit priority", "the initial number",
    "the maximum", "the origin waypoint", "the trigger",          "the class count",
};
// The same as --explain names them.
inline constexpr std::array<std::string_view, kTeamHeadFieldCount> kShortNames = {
    "house",   "flags",           "recruit priority", "initial number",
    "maximum", "origin waypoint", "trigger",          "classes"};
}  // namespace team_field

// The editors' records hold the same values in their cells: the name in cell 1, the "=" in
// cell 2, and field f in cell f + 3 (held there by trigger/record.h and team/record.h).
inline constexpr int kCellOfFirstField = 3;

}  // namespace game
