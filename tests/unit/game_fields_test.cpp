// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
// The split of a value into fields against a plain model of the game's strtok and atoi calls:
// a table of values, then seeded random values of the characters that matter, up to the 127
// characters the game keeps.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "game/tokens.h"

namespace {

// Field after field as strtok finds them: the first `commaOnly` end at a comma, the later ones
// at a comma or a colon; each number as atoi reads it.
struct Model {
  std::vector<game::Field> fields;
  std::uint64_t emptyBefore = 0, notPlain = 0;
};

Model model(std::string_view value, std::size_t offset, int commaOnly) {
  Model m;
  std::size_t pos = 0;
  for (int i = 0;; ++i) {
    const std::string_view separators = i < commaOnly ? "," : ",:";
    const std::size_t start = pos;
    const std::size_t begin = value.find_first_not_of(separators, pos);
    if (begin == std::string_view::npos) break;
    std::size_t end = value.find_first_of(separators, begin);
    if (end == std::string_view::npos) end = value.size();
    game::Field f;
    f.begin = offset + begin;
    f.end = offset + end;
    f.emptyBefore = begin > start ? offset + start : std::string_view::npos;
    f.number = game::readNumber(value.substr(begin, end - begin));
    if (begin > start) m.emptyBefore |= std::uint64_t{1} << i;
    if (!f.number.asWritten) m.notPlain |= std::uint64_t{1} << i;
    m.fields.push_back(f);
    pos = end < value.size() ? end + 1 : end;
  }
  return m;
}

void expectSplitAsModel(const std::string& value, int commaOnly) {
  SCOPED_TRACE("'" + value + "', " + std::to_string(commaOnly) + " comma-only fields");
  constexpr std::size_t kOffset = 5;
  game::Fields fields{};
  const game::FieldSplit got = game::splitFields(value, kOffset, commaOnly, fields);
  const Model want = model(value, kOffset, commaOnly);
  ASSERT_EQ(got.count, static_cast<int>(want.fields.size()));
  EXPECT_EQ(got.emptyBefore, want.emptyBefore);
  EXPECT_EQ(got.notPlain, want.notPlain);
  for (std::size_t i = 0; i < want.fields.size(); ++i) {
    SCOPED_TRACE("field " + std::to_string(i));
    const game::Field& g = fields[i];
    const game::Field& w = want.fields[i];
    EXPECT_EQ(g.begin, w.begin);
    EXPECT_EQ(g.end, w.end);
    EXPECT_EQ(g.emptyBefore, w.emptyBefore);
    EXPECT_EQ(g.number.value, w.number.value);
    EXPECT_EQ(g.number.asWritten, w.number.asWritten);
    EXPECT_EQ(g.number.tooLarge, w.number.tooLarge);
  }
}

// The model's numbers come from readNumber(), so it is held against atoi's readings here.
TEST(GameFields, NumbersReadAsAtoiReadsThem) {
  struct Case {
    std::string text;
    int value;
    bool asWritten, tooLarge;
  };
  const std::vector<Case> cases = {
      {"", 0, false, false},
      {"0", 0, true, false},
      {"-0", 0, true, false},
      {"007", 7, true, false},
      {" 7", 7, true, false},
      {"7 ", 7, true, false},
      {"\t-3 ", -3, true, false},
      {"+5", 5, true, false},
      {"-", 0, false, false},
      {"+", 0, false, false},
      {"x", 0, false, false},
      {"E1", 0, false, false},
      {"1TNK", 1, false, false},
      {"12a", 12, false, false},
      {"a12", 0, false, false},
      {"9 9", 9, false, false},
      {"--1", 0, false, false},
      {":3", 0, false, false},
      {"2147483647", 2147483647, true, false},
      {"-2147483648", -2147483647 - 1, true, false},
      {"2147483648", 2147483647, false, true},
      {"-2147483649", -2147483647 - 1, false, true},
      {"99999999999999999999", 2147483647, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("'" + c.text + "'");
    const game::Number n = game::readNumber(c.text);
    EXPECT_EQ(n.value, c.value);
    EXPECT_EQ(n.asWritten, c.asWritten);
    EXPECT_EQ(n.tooLarge, c.tooLarge);
  }
}

TEST(GameFields, ATableOfValuesSplitsAsTheGameSplitsThem) {
  const std::vector<std::string> values = {
      "",
      ",",
      ",,,",
      "0",
      "-1",
      "-",
      "+7",
      " 7",
      "7 ",
      "0,0,0,0,1,-1,1,0,-1,-1,12,-1,0,-1,0,-1,-1,-1",
      "2,12,0,0,5,6,7,1,E2:5,1,3:3",
      ",,5,,",
      "1:2,3:4:5",
      "::1::2",
      "123456789,1234567890,-123456789,-1234567890",
      "2147483647,2147483648,-2147483648,-2147483649,99999999999999999999",
      "007,-0,--1,1-,8 8,0x1F,12a,a12",
      "E1,1TNK,e1,EINSTEIN,TOOLONGCODE",
      std::string("1,\0,2", 5),
      "\xff,\xe9:3",
      std::string(127, '7'),
      std::string(127, ','),
      "1" + std::string(125, ',') + "2",
  };
  for (const std::string& v : values)
    for (int commaOnly : {0, 1, 8, game::kMaxFields}) expectSplitAsModel(v, commaOnly);
}

TEST(GameFields, RandomValuesSplitAsTheGameSplitsThem) {
  const std::string alphabet = std::string("0123456789-+,,,,::  \tEa\xff", 24) + '\0';
  std::mt19937 random(20260101);
  const auto below = [&](std::size_t n) { return static_cast<std::size_t>(random() % n); };
  for (int n = 0; n < 20000; ++n) {
    const std::size_t length = below(game::kKeptLineLength + 1);
    std::string value;
    for (std::size_t i = 0; i < length; ++i) {
      // Mostly digits and commas, as real lines are; now and then anything of the alphabet.
      const std::size_t pick = below(10);
      value += pick < 6   ? static_cast<char>('0' + below(10))
               : pick < 8 ? ','
                          : alphabet[below(alphabet.size())];
    }
    expectSplitAsModel(value, static_cast<int>(below(20)));
    if (testing::Test::HasFailure()) return;
  }
}

}  // namespace
