// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
// Text made fit to print: what acts on a terminal or on the order of the text is escaped, byte
// by byte, and the characters on either side of each such range print as they are.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "game/text.h"

namespace {

TEST(Printable, EscapesWhatActsAndKeepsTheCharactersBesideIt) {
  struct Case {
    const char* text;
    const char* printed;
  };
  const Case cases[] = {
      {"plain ASCII ~", "plain ASCII ~"},
      {"a\nb\tc\r\x1b[31m", "a\\x0Ab\\x09c\\x0D\\x1B[31m"},
      {"\x7f", "\\x7F"},
      {"\xc2\x80 \xc2\x9b \xc2\x9f", "\\xC2\\x80 \\xC2\\x9B \\xC2\\x9F"},  // C1: U+0080 to U+009F
      {"\xc2\xa0\xc3\xa9", "\xc2\xa0\xc3\xa9"},                            // U+00A0, é
      {"\xe2\x80\xa7", "\xe2\x80\xa7"},                                    // U+2027
      {"\xe2\x80\xa8\xe2\x80\xa9", "\\xE2\\x80\\xA8\\xE2\\x80\\xA9"},  // line, paragraph separators
      {"\xe2\x80\xaa\xe2\x80\xae", "\\xE2\\x80\\xAA\\xE2\\x80\\xAE"},  // U+202A, U+202E
      {"\xe2\x80\xaf", "\xe2\x80\xaf"},                                // U+202F
      {"\xe2\x81\xa5", "\xe2\x81\xa5"},                                // U+2065
      {"\xe2\x81\xa6\xe2\x81\xa9", "\\xE2\\x81\\xA6\\xE2\\x81\\xA9"},  // U+2066, U+2069
      {"\xe2\x81\xaa", "\xe2\x81\xaa"},                                // U+206A
      {"\xe5\x9c\xb0\xd0\x9a", "\xe5\x9c\xb0\xd0\x9a"},                // 地, К
      {"\xff\xc2", "\\xFF\\xC2"},                                      // not UTF-8
      {"\xe2\x80", "\\xE2\\x80"},                                      // cut short
  };
  for (const Case& c : cases) {
    EXPECT_EQ(game::printable(c.text), c.printed) << c.text;
    // The printed form prints as it is.
    EXPECT_EQ(game::printable(c.printed), c.printed) << c.text;
  }
  EXPECT_EQ(game::printable(std::string("a\0b", 3)), "a\\x00b");
}

TEST(GameText, Ordinals) {
  const std::vector<std::pair<int, std::string>> cases = {
      {1, "1st"},   {2, "2nd"},     {3, "3rd"},    {4, "4th"},   {11, "11th"},
      {12, "12th"}, {13, "13th"},   {18, "18th"},  {21, "21st"}, {61, "61st"},
      {81, "81st"}, {111, "111th"}, {122, "122nd"}};
  for (const auto& [n, text] : cases) EXPECT_EQ(game::ordinal(n), text);
}

}  // namespace
