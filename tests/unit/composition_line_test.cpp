// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>

#include "form/window.h"
#include "line/cells.h"
#include "line/display.h"
#include "line/integer_text.h"
#include "team/line_display.h"

namespace {

// Checks how numbered cells are joined into one line of text and shown in a window. Each display
// test fills a line::Cells record, hands it to a show function together with a string and, for
// team lines, a cell number, and then checks what came out. A team line drops its unused tail but
// must still reach the mission count, whose cell depends on the class count in cell 10. The window
// declares both boxes because the line goes to Text2, while one test first puts the focus on
// Text1.
constexpr std::array<form::ControlSpec, 2> kControls = {{
    {"Text1", form::Kind::TextBox, ""},
    {"Text2", form::Kind::TextBox, "Text2"},
}};

// GoogleTest builds a new fixture for each test, so a cell changed in one test does not carry over
// to the next.
struct TeamLineFixture : ::testing::Test {
  form::Window window{"w", {100, 100}, kControls};
  line::Cells cells{100};
  std::string lineText;
  int lastCell = 0;

  TeamLineFixture() {
    const std::array<const char*, 15> head = {"Name", "=",  "1",  ",4", ",0", ",0", ",5", ",6",
                                              ",7",   ",1", ",A", ":A", ",0", ",0", ",0"};
    // Cells count from 1 and the array from 0, hence i - 1. Cell 10 holds a count of 1, so cells
    // 11 and 12 are the one class and cell 13 is the mission count.
    for (int i = 1; i <= 100; ++i)
      cells[i] = i <= 15 ? head[static_cast<std::size_t>(i - 1)] : ",0";
  }
};

TEST(IntegerText, WritesPlainDecimal) {
  EXPECT_EQ(line::integerText(0), "0");
  EXPECT_EQ(line::integerText(-1), "-1");
  EXPECT_EQ(line::integerText(38), "38");
  EXPECT_EQ(line::integerText(-32768), "-32768");
}

TEST(Cells, AreNumberedFromOneAndRefuseIndicesOutsideTheRecord) {
  line::Cells cells(3);
  cells[1] = "a";
  cells[3] = "c";
  // Both ends of the range are included, and cell 2, not set here, adds nothing. A range that ends
  // before it starts gives an empty string.
  EXPECT_EQ(cells.join(1, 3), "ac");
  EXPECT_EQ(cells.join(2, 1), "");
  EXPECT_THROW(cells[0], std::out_of_range);
  EXPECT_THROW(cells[4], std::out_of_range);
}

TEST(TriggerLine, TakesAllTwentyCellsAndFocusesTheLineBox) {
  form::Window window{"w", {100, 100}, kControls};
  line::Cells cells(20);
  const std::array<const char*, 20> defaults = {"Name", "=",   "0",  ",0",  ",0",  ",0", ",0",
                                                ",-1",  ",-1", ",0", ",-1", ",-1", ",0", ",-1",
                                                ",-1",  ",-1", ",0", ",-1", ",-1", ",-1"};
  for (int i = 1; i <= 20; ++i) cells[i] = defaults[static_cast<std::size_t>(i - 1)];
  // Old text shows that the line replaces the string instead of being added to it.
  std::string lineText = "old";
  window.setFocus("Text1");
  line::showTriggerLine(window, cells, lineText);
  EXPECT_EQ(lineText, "Name=0,0,0,0,0,-1,-1,0,-1,-1,0,-1,-1,-1,0,-1,-1,-1");
  EXPECT_EQ(window.text("Text2"), lineText);
  EXPECT_EQ(window.focus(), "Text2");
}

TEST(TriggerLine, StartsWithTheEqualsSignWhileTheNameCellIsEmpty) {
  form::Window window{"w", {100, 100}, kControls};
  line::Cells cells(20);
  cells[2] = "=";
  cells[3] = "0";
  std::string lineText;
  line::showTriggerLine(window, cells, lineText);
  EXPECT_EQ(lineText, "=0");
}

TEST_F(TeamLineFixture, DefaultsEndAtTheMissionCountRaisedOrNot) {
  team::showTeamLine(window, cells, lineText, lastCell);
  EXPECT_EQ(window.text("Text2"), "Name=1,4,0,0,5,6,7,1,A:A,0");
  EXPECT_EQ(lastCell, 13);
  EXPECT_EQ(window.focus(), "Text2");
  team::showTeamLineUnraised(window, cells, lineText, lastCell);
  EXPECT_EQ(window.text("Text2"), "Name=1,4,0,0,5,6,7,1,A:A,0");
  EXPECT_EQ(lastCell, 13);
}

// The game reads a mission count behind the classes; a line that ends before it makes the game
// read past the end of the line. However many classes cell 10 counts, both steps reach it.
TEST_F(TeamLineFixture, NeverEndsBeforeTheMissionCountBehindTheClasses) {
  struct Case {
    int classes;
    int missionCountCell;
  };
  // The mission count sits at 11 + 2 * classes, held to the last cell: 44 classes give 99, while
  // 45 would give 101 and stop at 100.
  for (const Case c : {Case{1, 13}, Case{2, 15}, Case{3, 17}, Case{44, 99}, Case{45, 100},
                       Case{200, 100}, Case{0, 13}, Case{-3, 13}}) {
    // Clears what the previous case left, since a leftover class would count as a used cell and
    // move the end of the line.
    for (int i = 11; i <= 100; ++i) cells[i] = ",0";
    cells[10] = "," + std::to_string(c.classes);
    // A class takes two cells, so at most 45 pairs fit, in cells 11 to 100, even when the count
    // says 200.
    for (int k = 0; k < c.classes && 11 + 2 * k + 1 <= 100; ++k) {
      cells[11 + 2 * k] = ",E1";
      cells[12 + 2 * k] = ":1";
    }
    for (bool raised : {true, false}) {
      if (raised)
        team::showTeamLine(window, cells, lineText, lastCell);
      else
        team::showTeamLineUnraised(window, cells, lineText, lastCell);
      const int expected = std::max(c.missionCountCell, raised ? 13 : 11);
      // With no classes only the raised step goes on to 13. The other ends at 11, so the table's
      // 13 is overridden here.
      EXPECT_EQ(lastCell, c.classes <= 0 && !raised ? 11 : expected)
          << c.classes << " classes, raised " << raised;
      EXPECT_EQ(lineText, cells.join(1, lastCell));
    }
  }
  cells[10] = ",2";
  cells[11] = ",DOG";
  cells[12] = ":5";
  cells[13] = ",BADR";
  cells[14] = ":1";
  cells[3] = "2";
  cells[4] = ",0";
  // Two classes fill cells 11 to 14, which puts the mission count in cell 15.
  team::showTeamLine(window, cells, lineText, lastCell);
  EXPECT_EQ(lineText, "Name=2,0,0,0,5,6,7,2,DOG:5,BADR:1,0");
}

TEST_F(TeamLineFixture, KeepsInteriorUnusedCellsAndDropsTrailingOnes) {
  cells[40] = ",5";
  team::showTeamLine(window, cells, lineText, lastCell);
  EXPECT_EQ(lastCell, 40);
  std::string expected = "Name=1,4,0,0,5,6,7,1,A:A";
  for (int i = 13; i <= 39; ++i) expected += ",0";
  expected += ",5";
  EXPECT_EQ(lineText, expected);
}

TEST_F(TeamLineFixture, TakesInAllHundredCellsWhenTheLastIsUsed) {
  cells[100] = ":9";
  team::showTeamLine(window, cells, lineText, lastCell);
  EXPECT_EQ(lastCell, 100);
  // Cells 13 to 99 are 87 cells of two characters each, and cell 100 adds two more.
  EXPECT_EQ(lineText.size(), std::string("Name=1,4,0,0,5,6,7,1,A:A").size() + 87 * 2 + 2);
  EXPECT_EQ(lineText.substr(lineText.size() - 4), ",0:9");
}

TEST_F(TeamLineFixture, AValueThatReadsLikeAnUnusedCellStillCountsWhenALaterCellIsUsed) {
  cells[14] = ",0";  // a real mission number 0
  cells[15] = ":2";
  team::showTeamLine(window, cells, lineText, lastCell);
  EXPECT_EQ(lineText, "Name=1,4,0,0,5,6,7,1,A:A,0,0:2");
}

TEST_F(TeamLineFixture, AnEmptyNameCellLeavesTheLineStartingWithEquals) {
  cells[1] = "";
  team::showTeamLine(window, cells, lineText, lastCell);
  EXPECT_EQ(lineText, "=1,4,0,0,5,6,7,1,A:A,0");
}

TEST_F(TeamLineFixture, TheLineBoxIsNotReadBack) {
  window.setText("Text2", "typed by the user");
  team::showTeamLine(window, cells, lineText, lastCell);
  EXPECT_EQ(window.text("Text2"), "Name=1,4,0,0,5,6,7,1,A:A,0");
}

}  // namespace
