// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
#pragma once
// The unit categories of the team window and UnitCodes, the codes of all four categories in
// one run (infantry, vehicles, planes, ships), built from the shared unit lists so that no
// name or code is written twice.

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

#include "line/unit_lists.h"

namespace team {

struct UnitCategory {
  std::string_view button;  // the category's two-click entry button
  int entry;                // its element of EntryState
  std::string_view combo;   // the combo box that lists its units
  std::span<const line::Unit> units;
  int codeOffset;  // where its codes start in UnitCodes, counted from 0
};

// In the order of UnitCodes, which is also the order the Load fills the combo boxes in.
inline constexpr std::array<UnitCategory, 4> kCategories = {{
    {"Command4", 1, "Combo18", line::kInfantry, 0},
    {"Command5", 2, "Combo19", line::kVehicles, line::kInfantry.size()},
    {"Command10", 4, "Combo20", line::kPlanes, line::kInfantry.size() + line::kVehicles.size()},
    {"Command6", 3, "Combo21", line::kShips,
     line::kInfantry.size() + line::kVehicles.size() + line::kPlanes.size()},
}};

inline constexpr std::size_t kUnitCodeCount =
    line::kInfantry.size() + line::kVehicles.size() + line::kPlanes.size() + line::kShips.size();

// UnitCodes element k (from 1) is kUnitCodes[k - 1].
inline constexpr std::array<std::string_view, kUnitCodeCount> kUnitCodes = [] {
  std::array<std::string_view, kUnitCodeCount> codes{};
  for (const UnitCategory& category : kCategories)
    for (std::size_t r = 0; r < category.units.size(); ++r)
      codes[static_cast<std::size_t>(category.codeOffset) + r] = category.units[r].code;
  return codes;
}();

}  // namespace team
