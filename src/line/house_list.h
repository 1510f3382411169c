// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
#pragma once

#include <array>
#include <string_view>

namespace line {

// A house's position in this list is its house number.
inline constexpr std::array<std::string_view, 20> kHouseNames = {
    "Spain",   "Greece",  "USSR",    "England", "Ukraine", "Germany", "France",
    "Turkey",  "GoodGuy", "BadGuy",  "Neutral", "Special", "Multi 1", "Multi 2",
    "Multi 3", "Multi 4", "Multi 5", "Multi 6", "Multi 7", "Multi 8"};

}  // namespace line
