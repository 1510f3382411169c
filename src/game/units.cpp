// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
#include "game/units.h"

#include <array>
#include <cstdint>
#include <span>

#include "game/lower_case.h"
#include "line/unit_lists.h"

namespace game {

namespace {

// A code of up to 8 characters in lower case, packed into one number, the first character in
// the low byte; 0 for longer ones, which no unit has.
constexpr std::uint64_t packed(std::string_view code) {
  if (code.empty() || code.size() > 8) return 0;
  std::uint64_t p = 0;
  for (std::size_t i = 0; i < code.size(); ++i)
    p |= std::uint64_t{static_cast<unsigned char>(lower(code[i]))} << (8 * i);
  return p;
}

// The codes by a hash of them, open addressing: one or two looks find a code or its absence.
struct Slot {
  std::uint64_t code = 0;  // 0: free
  const GameUnit* unit = nullptr;
};
constexpr std::size_t kSlots = 256;

constexpr std::size_t slotOf(std::uint64_t code) {
  return static_cast<std::size_t>((code * 0x9E3779B97F4A7C15ull) >> 56);
}

constexpr std::array<Slot, kSlots> kTable = [] {
  std::array<Slot, kSlots> table{};
  for (const GameUnit& unit : kGameUnits) {
    const std::uint64_t code = packed(unit.code);
    std::size_t s = slotOf(code);
    while (table[s].code != 0) s = (s + 1) % kSlots;
    table[s] = {code, &unit};
  }
  return table;
}();

constexpr bool everyCodeFits() {
  for (const GameUnit& unit : kGameUnits)
    if (packed(unit.code) == 0) return false;
  return true;
}
static_assert(everyCodeFits(), "every unit code has 1 to 8 characters");

// The editors offer only units that the 1996 release knows, under the same code.
constexpr bool editorsOfferKnownUnits() {
  for (std::span<const line::Unit> units : std::array<std::span<const line::Unit>, 4>{
           line::kInfantry, line::kVehicles, line::kPlanes, line::kShips}) {
    for (const line::Unit& unit : units) {
      bool known = false;
      for (const GameUnit& g : kGameUnits) known = known || (g.code == unit.code && !g.expansion);
      if (!known) return false;
    }
  }
  return true;
}
static_assert(editorsOfferKnownUnits(), "every editor unit is one the game knows");

}  // namespace

const GameUnit* unitOfKind(UnitKind kind, int index) {
  if (index < 0) return nullptr;
  for (const GameUnit& unit : kGameUnits)
    if (unit.kind == kind && index-- == 0) return &unit;
  return nullptr;
}

const GameUnit* findUnit(std::string_view code, bool expansions) {
  if (code.empty() || code.size() > 8) return nullptr;
  const std::uint64_t p = lowerPacked(code.data(), code.size());
  for (std::size_t s = slotOf(p); kTable[s].code != 0; s = (s + 1) % kSlots)
    if (kTable[s].code == p)
      return expansions || !kTable[s].unit->expansion ? kTable[s].unit : nullptr;
  return nullptr;
}

}  // namespace game
