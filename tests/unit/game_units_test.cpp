// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
// The unit codes a team line names, found as the game finds them, against a plain search of
// the four lists ignoring case: every code in any case, and texts that differ from a code by a
// character, a blank or their length.
#include <gtest/gtest.h>

#include <array>
#include <span>
#include <string>
#include <vector>

#include "game/units.h"

namespace {

const std::array<std::span<const line::Unit>, 4> kLists = {line::kInfantry, line::kVehicles,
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
std::string modelCode(std::string_view text) {
  for (std::span<const line::Unit> units : kLists)
    for (const line::Unit& unit : units)
      if (sameIgnoringCase(unit.code, text)) return std::string(unit.code);
  return "none";
}

std::string foundCode(std::string_view text) {
  const line::Unit* unit = game::findUnit(text);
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
  for (std::span<const line::Unit> units : kLists) {
    for (const line::Unit& unit : units) {
      for (int variant = 0; variant < 3; ++variant) {
        const std::string code = withCase(std::string(unit.code), variant);
        texts.insert(texts.end(), {code, code + "X", " " + code, code + " ", code.substr(1),
                                   code.substr(0, code.size() - 1)});
      }
    }
  }
  for (const std::string& text : texts) {
    EXPECT_EQ(foundCode(text), modelCode(text)) << "'" << text << "'";
    // The same in the middle of a longer text, as a field of a line is.
    const std::string line = "x:" + text + ",9";
    EXPECT_EQ(foundCode(std::string_view(line).substr(2, text.size())), modelCode(text));
  }
  EXPECT_EQ(foundCode("v2rl"), "V2RL");
  EXPECT_EQ(foundCode("Delphi"), "DELPHI");
}

}  // namespace
