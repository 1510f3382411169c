// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
#include "game/units.h"

#include <array>
#include <cstdint>
#include <span>

namespace game {

namespace {

constexpr char lower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// A code of up to 8 characters in lower case, packed into one number; 0 for longer ones,
// which no unit has.
constexpr std::uint64_t packed(std::string_view code) {
  if (code.empty() || code.size() > 8) return 0;
  std::uint64_t p = 0;
  for (char c : code) p = (p << 8) | static_cast<unsigned char>(lower(c));
  return p;
}

constexpr std::array<std::span<const line::Unit>, 4> kAllUnits = {line::kInfantry, line::kVehicles,
                                                                  line::kPlanes, line::kShips};

constexpr std::size_t kUnitCount =
    line::kInfantry.size() + line::kVehicles.size() + line::kPlanes.size() + line::kShips.size();

struct PackedUnit {
  std::uint64_t code = 0;
  const line::Unit* unit = nullptr;
};

constexpr std::array<PackedUnit, kUnitCount> kPacked = [] {
  std::array<PackedUnit, kUnitCount> all{};
  std::size_t i = 0;
  for (std::span<const line::Unit> units : kAllUnits)
    for (const line::Unit& unit : units) all[i++] = {packed(unit.code), &unit};
  return all;
}();

static_assert(
    [] {
      for (const PackedUnit& u : kPacked)
        if (u.code == 0) return false;
      return true;
    }(),
    "every unit code has 1 to 8 characters");

}  // namespace

const line::Unit* findUnit(std::string_view code) {
  const std::uint64_t p = packed(code);
  if (p == 0) return nullptr;
  for (const PackedUnit& u : kPacked)
    if (u.code == p) return u.unit;
  return nullptr;
}

}  // namespace game
