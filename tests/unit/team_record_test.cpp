// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "line/cells.h"
#include "team/record.h"

namespace {

struct TeamRecord : ::testing::Test {
  line::Cells cells{team::kRecordCells};
  TeamRecord() {
    cells[1] = "Name";
    team::writeDefaultCells(cells);
  }
  // Fills cells first..last with used text, as missions would.
  void use(int first, int last) {
    for (int i = first; i <= last; ++i) cells[i] = ":" + std::to_string(i);
  }
};

TEST_F(TeamRecord, ClassInsertionMovesTheWholeTail) {
  team::insertClass(cells, team::kNoEntry, "E2", "5");  // in place of the placeholder
  use(13, 60);
  team::insertClass(cells, 0, "1TNK", "3");
  EXPECT_EQ(cells[11], ",E2");
  EXPECT_EQ(cells[13], ",1TNK");
  EXPECT_EQ(cells[14], ":3");
  for (int i = 13; i <= 60; ++i) EXPECT_EQ(cells[i + 2], ":" + std::to_string(i)) << i;
  EXPECT_EQ(cells[63], ",0");
}

struct FitCase {
  const char* what;
  int classCursor;
  int usedUpTo;  // cells 13.. this one are in use; 12 for none
  std::optional<int> pendingArgument;
  bool fits;
};

TEST_F(TeamRecord, ClassFitsOnlyWhenNothingUsedAndNoMissionCountLeavesTheRecord) {
  const FitCase cases[] = {
      {"first class, full record", team::kNoEntry, 100, std::nullopt, true},
      {"second class, room left", 0, 98, std::nullopt, true},
      {"second class, cell 99 used", 0, 99, std::nullopt, false},
      {"second class, pending argument at 98", 0, 97, 98, true},
      {"second class, pending argument at 99", 0, 97, 99, false},
      {"44th class: its pair takes cells 97 and 98, the mission count 99", 84, 96, std::nullopt,
       true},
      {"45th class: the mission count would lie past cell 100", 86, 98, std::nullopt, false},
      {"46th class: its pair would lie past cell 100", 88, 100, std::nullopt, false},
      {"cursor far past the record", 400, 12, std::nullopt, false},
  };
  for (const FitCase& c : cases) {
    team::writeDefaultCells(cells);
    use(13, c.usedUpTo);
    EXPECT_EQ(team::classFits(cells, c.classCursor, c.pendingArgument), c.fits) << c.what;
    if (c.fits) {
      EXPECT_NO_THROW(team::insertClass(cells, c.classCursor, "X", "1")) << c.what;
    }
  }
}

TEST(TeamMissionBlock, LiesBehindTheClassBlock) {
  // No class and one class share the same block; each further class moves it two cells.
  EXPECT_EQ(team::missionCountCell(team::kNoEntry), 13);
  EXPECT_EQ(team::missionCountCell(0), 13);
  EXPECT_EQ(team::missionCountCell(4), 17);
  EXPECT_EQ(team::missionCell(team::kNoEntry, team::kNoEntry), 14);
  EXPECT_EQ(team::argumentCell(0, 0), 17);
  EXPECT_EQ(team::missionCell(2, 2), 20);
}

}  // namespace
