// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
#pragma once
// The game's fixed sizes for scenario lines.

#include <cstddef>

namespace game {

inline constexpr std::size_t kKeptLineLength = 127;  // of a physical line, key and '=' included
inline constexpr std::size_t kKeptNameLength = 23;
inline constexpr int kMaxTriggers = 80;  // more crash the game at load
inline constexpr int kMaxTeams = 60;     // more are dropped
inline constexpr int kMaxClasses = 5;
inline constexpr int kMaxMissions = 20;
inline constexpr int kHouseCount = 20;  // houses 0..19
inline constexpr int kMaxTextId = 224;
inline constexpr int kMaxWaypoint = 100;
inline constexpr int kMaxGlobal = 29;
inline constexpr int kSpecialWeaponCount = 8;  // SPC_COUNT
inline constexpr int kTriggerFieldCount = 18;
inline constexpr int kTeamHeadFieldCount = 8;  // house .. class count
inline constexpr int kNewIniFormat = 3;

// A line of at most 127 characters splits into at most 64 fields.
inline constexpr int kMaxFields = 64;

}  // namespace game
