// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
#include "game/meaning.h"

#include "game/units.h"
#include "line/house_list.h"

namespace game {

namespace {

// Turns numbers from trigger and team lines into text for messages, as the number followed by its
// name in parentheses. A number without a name is still printed, alone, so bad input stays
// visible. dataNamed picks the list of names by the kind of data, and unitNamed serves its three
// unit kinds.
std::string unitNamed(UnitKind kind, int index) {
  const GameUnit* unit = unitOfKind(kind, index);
  if (!unit) return std::to_string(index);
  return std::to_string(index) + " (" + std::string(unit->name) + ")";
}

}  // namespace

std::string houseRange() {
  return "(" + std::to_string(rules::kHouses.low) + " to " + std::to_string(rules::kHouses.high) +
         ")";
}

std::string houseNamed(int house) {
  return named(line::kHouseNames, house);
}

std::string dataNamed(DataKind kind, std::string_view label, int value) {
  const std::string l(label);
  // The value is reduced to what the game reads before it is named, so the text shows the reduced
  // number. A house of 255 read as the signed byte -1 has no name and gives "house -1".
  const int read = readAs(byteRead(kind), value);
  switch (kind) {
    case DataKind::House:
      return l + " " + houseNamed(read);
    case DataKind::Building:
      return l + " " + named(trigger::kBuildingNames, read);
    case DataKind::Vehicle:
      return l + " " + unitNamed(UnitKind::Vehicle, read);
    case DataKind::Infantry:
      return l + " " + unitNamed(UnitKind::Infantry, read);
    case DataKind::Aircraft:
      return l + " " + unitNamed(UnitKind::Aircraft, read);
    case DataKind::Switch:  // TACTION.CPP: if (Data.Bool)
      return l + " " + std::to_string(read) + (read != 0 ? " (on)" : " (off)");
    case DataKind::None:
      return {};
    default:
      return l + " " + std::to_string(read);
  }
}

std::string numberRead(int written, int read) {
  if (written == read) return std::to_string(written);
  return std::to_string(written) + " (read as " + std::to_string(read) + ")";
}

}  // namespace game
