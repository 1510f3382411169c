// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
#pragma once
// The trigger record: twenty cells, each with its own leading separator, and their defaults.

#include <array>
#include <string_view>

#include "game/line_layout.h"

namespace trigger {

inline constexpr int kCellCount = 20;
inline constexpr int kNameCell = 1;
inline constexpr int kRepeatCell = 3;
inline constexpr int kHouseCell = 4;
inline constexpr int kEventControlCell = 5;
inline constexpr int kActionControlCell = 6;

// Element i holds cell i + 1.
inline constexpr std::array<std::string_view, kCellCount> kDefaultCells = {
    "Name", "=",   "0",  ",0",  ",0",  ",0",  ",0", ",-1", ",-1", ",0",
    ",-1",  ",-1", ",0", ",-1", ",-1", ",-1", ",0", ",-1", ",-1", ",-1"};

// The cells hold the values where the game reads them.
static_assert(kRepeatCell == game::kCellOfFirstField + game::trigger_field::kPersistence);
static_assert(kHouseCell == game::kCellOfFirstField + game::trigger_field::kHouse);
static_assert(kEventControlCell == game::kCellOfFirstField + game::trigger_field::kEventControl);
static_assert(kActionControlCell == game::kCellOfFirstField + game::trigger_field::kActionControl);
static_assert(kCellCount == game::kCellOfFirstField - 1 + game::kTriggerFieldCount);

}  // namespace trigger
