// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
// A pasted line's value as cells: the game's split, read 127 characters at a time so that the
// editors' longer lines open whole, the cells joined giving the value back exactly.

#include <gtest/gtest.h>

#include <string>

#include "opening/line_shapes.h"
#include "opening/value_cells.h"
#include "opening/whole_line.h"

namespace {

std::string joined(const opening::ValueCells& cells) {
  std::string out;
  for (const opening::ValueCell& c : cells.cells) out += c.cell;
  return out;
}

TEST(ValueCells, KeepEverySeparatorAndBlankAsWritten) {
  const opening::ValueCells cells = opening::valueCells(" 2, 12,,0:5 ,", 2);
  ASSERT_TRUE(cells.refusal.empty());
  ASSERT_EQ(cells.cells.size(), 4u);
  EXPECT_EQ(cells.cells[0].cell, " 2");
  EXPECT_EQ(cells.cells[1].cell, ", 12");
  EXPECT_EQ(cells.cells[2].cell, ",,0");   // an empty field counts for none
  EXPECT_EQ(cells.cells[3].cell, ":5 ,");  // what follows the last field stays with it
  EXPECT_EQ(cells.cells[3].number.value, 5);
  EXPECT_EQ(joined(cells), " 2, 12,,0:5 ,");
}

TEST(ValueCells, ReadALongValueWholeAcrossTheGamesWindows) {
  std::string value = "1,4,0,0,5,6,7,44";
  for (int c = 0; c < 44; ++c) value += ",E" + std::to_string(c % 9) + ":" + std::to_string(c);
  value += ",0";
  const opening::ValueCells cells = opening::valueCells(value, 8);
  ASSERT_TRUE(cells.refusal.empty());
  EXPECT_EQ(cells.cells.size(), 8u + 88u + 1u);
  EXPECT_EQ(joined(cells), value);
  EXPECT_EQ(cells.cells[8 + 2 * 43 + 1].number.value, 43);
}

TEST(ValueCells, AFieldLongerThanTheGameKeepsIsRefused) {
  EXPECT_FALSE(opening::valueCells("1," + std::string(200, 'x') + ",2", 64).refusal.empty());
  EXPECT_TRUE(opening::valueCells("1" + std::string(300, ','), 64).refusal.empty());
}

TEST(WholeLine, DropsBlanksCrBytesAndOneLineFeedAsTheGameDoes) {
  EXPECT_EQ(opening::wholeLine(" \tA=1,2 \r\n").text, "A=1,2");
  EXPECT_EQ(opening::wholeLine("A=1,\r2").text, "A=1,2");
  EXPECT_EQ(opening::wholeLine("\nA=1\n\n").text, "A=1");  // blank lines around it are blanks
  EXPECT_FALSE(opening::wholeLine("A=1\nB=2").refusal.empty());
  EXPECT_FALSE(opening::wholeLine("").refusal.empty());
}

TEST(LineShapes, TeamCountsCallForTheirFields) {
  const opening::Opening team = opening::readTeamLine("T=1,0,0,0,5,6,-1,2,E1:1,E2:2,1,3:4", 100);
  ASSERT_TRUE(team.line);
  EXPECT_EQ(team.line->classes, 2);
  EXPECT_EQ(team.line->missions, 1);
  EXPECT_EQ(team.line->name, "T");
  // 45 classes do not fit the record's 100 cells.
  std::string many = "T=1,0,0,0,5,6,-1,45";
  for (int c = 0; c < 45; ++c) many += ",E1:1";
  EXPECT_FALSE(opening::readTeamLine(many + ",0", 100).line);
  EXPECT_TRUE(opening::readTeamLine(many + ",0", 1000).line);
}

}  // namespace
