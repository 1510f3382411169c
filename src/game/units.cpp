// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
#include "game/units.h"

#include <array>
#include <span>

namespace game {

namespace {

constexpr char lower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool equalIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (lower(a[i]) != lower(b[i])) return false;
  return true;
}

constexpr std::array<std::span<const line::Unit>, 4> kAllUnits = {line::kInfantry, line::kVehicles,
                                                                  line::kPlanes, line::kShips};

}  // namespace

const line::Unit* findUnit(std::string_view code) {
  for (std::span<const line::Unit> units : kAllUnits)
    for (const line::Unit& unit : units)
      if (equalIgnoringCase(unit.code, code)) return &unit;
  return nullptr;
}

}  // namespace game
