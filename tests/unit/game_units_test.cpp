// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
// The unit codes a team line names, found as the game finds them, against a plain search of
// the game's table ignoring case: every code in any case, and texts that differ from a code by a
// character, a blank or their length; with and without the expansions.
#include <gtest/gtest.h>

#include <array>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "game/units.h"
#include "line/unit_lists.h"

namespace {

const std::array<std::span<const line::Unit>, 4> kEditorLists = {line::kInfantry, line::kVehicles,
                                                                 line::kPlanes, line::kShips};

char lower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool sameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (lower(a[i]) != lower(b[i])) return false;
  return true;
}

// The code of the unit a plain search finds, or none.
std::string modelCode(std::string_view text, bool expansions) {
  for (const game::GameUnit& unit : game::kGameUnits)
    if ((expansions || !unit.expansion) && sameIgnoringCase(unit.code, text))
      return std::string(unit.code);
  return "none";
}

std::string foundCode(std::string_view text, bool expansions = true) {
  const game::GameUnit* unit = game::findUnit(text, expansions);
  return unit ? std::string(unit->code) : "none";
}

std::string withCase(std::string code, int variant) {
  for (std::size_t i = 0; i < code.size(); ++i) {
    const bool up = variant == 0 || (variant == 2 && i % 2 == 0);
    const char c = lower(code[i]);
    code[i] = up && c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
  }
  return code;
}

TEST(GameUnits, CodesAreFoundAsAPlainSearchFindsThem) {
  std::vector<std::string> texts = {"",
                                    "X",
                                    "E0",
                                    "E9",
                                    "1TNK1",
                                    "TOOLONGCODE",
                                    "E1\xff",
                                    "\xc9"
                                    "1",
                                    "12345678",
                                    "123456789",
                                    "EINSTEINS"};
  texts.emplace_back("E\0", 2);
  for (const game::GameUnit& unit : game::kGameUnits) {
    for (int variant = 0; variant < 3; ++variant) {
      const std::string code = withCase(std::string(unit.code), variant);
      texts.insert(texts.end(), {code, code + "X", " " + code, code + " ", code.substr(1),
                                 code.substr(0, code.size() - 1)});
    }
  }
  for (const bool expansions : {true, false}) {
    for (const std::string& text : texts) {
      EXPECT_EQ(foundCode(text, expansions), modelCode(text, expansions)) << "'" << text << "'";
      // The same in the middle of a longer text, as a field of a line is.
      const std::string line = "x:" + text + ",9";
      EXPECT_EQ(foundCode(std::string_view(line).substr(2, text.size()), expansions),
                modelCode(text, expansions));
    }
  }
  EXPECT_EQ(foundCode("v2rl"), "V2RL");
  EXPECT_EQ(foundCode("Delphi"), "DELPHI");
}

// IDATA.CPP, UDATA.CPP, VDATA.CPP: the expansion units, known only with the expansions, by the
// names --explain gives them.
TEST(GameUnits, ExpansionUnitsByCodeAndName) {
  const std::vector<std::pair<std::string, std::string>> expansion = {
      {"SHOK", "Shock Trooper"},   {"mech", "Mechanic"},    {"Ant1", "Giant Ant"},
      {"ANT2", "Giant Ant"},       {"ant3", "Giant Ant"},   {"CTNK", "Chrono Tank"},
      {"TTNK", "Tesla Tank"},      {"QTNK", "M.A.D. Tank"}, {"DTRK", "Demolition Truck"},
      {"STNK", "Phase Transport"}, {"MSUB", "Missile Sub"}, {"carr", "Aircraft Carrier"}};
  for (const auto& [code, name] : expansion) {
    const game::GameUnit* unit = game::findUnit(code);
    ASSERT_NE(unit, nullptr) << code;
    EXPECT_EQ(unit->name, name);
    EXPECT_TRUE(unit->expansion);
    EXPECT_EQ(game::findUnit(code, false), nullptr) << code;
  }
}

// The editors' lists stay as they are, and each of their units is one the game knows without
// the expansions, of the same kind.
TEST(GameUnits, EditorUnitsAreKnownToThe1996Release) {
  const std::array<game::UnitKind, 4> kinds = {game::UnitKind::Infantry, game::UnitKind::Vehicle,
                                               game::UnitKind::Aircraft, game::UnitKind::Vessel};
  for (std::size_t k = 0; k < kEditorLists.size(); ++k) {
    for (const line::Unit& unit : kEditorLists[k]) {
      const game::GameUnit* known = game::findUnit(unit.code, false);
      ASSERT_NE(known, nullptr) << unit.code;
      EXPECT_EQ(known->kind, kinds[k]) << unit.code;
    }
  }
  EXPECT_EQ(line::kInfantry.size(), 24u);
  EXPECT_EQ(line::kVehicles.size(), 14u);
}

// DEFINES.H: the data of "Build Unit Type" counts in UnitType, whose ants follow the truck.
TEST(GameUnits, UnitsOfAKindInTheGamesOrder) {
  EXPECT_EQ(game::unitOfKind(game::UnitKind::Vehicle, 0)->code, "4TNK");
  EXPECT_EQ(game::unitOfKind(game::UnitKind::Vehicle, 14)->code, "ANT1");
  EXPECT_EQ(game::unitOfKind(game::UnitKind::Infantry, 24)->code, "SHOK");
  EXPECT_EQ(game::unitOfKind(game::UnitKind::Vessel, 6)->code, "CARR");
  EXPECT_EQ(game::unitOfKind(game::UnitKind::Aircraft, 7), nullptr);
  EXPECT_EQ(game::unitOfKind(game::UnitKind::Vehicle, -1), nullptr);
}

}  // namespace
