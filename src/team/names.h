// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
#pragma once
// The names of the team window's controls that its handlers reach, declared once, and the
// tables of the controls that work alike: the creation modes with their flag boxes, and the
// numeric entries. The unit categories are named by their table (unit_codes.h).

#include <array>
#include <string_view>

#include "opening/editor_head.h"

namespace team {

// The head both editors share: kNameBox, kNameLabel, kLineBox, kGameCheck, kHouseBox,
// kNewNameButton, kCountryButton, kClearButton and the banner's (opening/editor_head.h).
using namespace opening::head;
inline constexpr std::string_view kCountBox = "Text8";
inline constexpr std::string_view kCountLabel = "Label2";
inline constexpr std::string_view kMissionList = "Combo24";
inline constexpr std::string_view kTargetList = "Combo2";
inline constexpr std::string_view kArgumentBox = "Text9";
inline constexpr std::string_view kInsertCommandButton = "Command3";
inline constexpr std::string_view kMissionAddButton = "Command7";
inline constexpr std::string_view kFlagsAddButton = "Command14";

// The four creation modes: the option and the value it writes into cell 4.
struct CreationMode {
  std::string_view option;
  int value;
};
inline constexpr std::array<CreationMode, 4> kCreationModes = {{
    {"Option1", 0},
    {"Option2", 8},
    {"Option3", 16},
    {"Option4", 24},
}};

// The flag boxes the modes offer, and the bit each adds.
struct FlagBox {
  std::string_view name;
  int bit;
};
inline constexpr std::array<FlagBox, 3> kFlagBoxes = {{{"rep", 1}, {"Check1", 2}, {"Check2", 4}}};

// Cells 5 to 9: five two-click entries of a button and a box. The third and fourth parameter
// share the box Text3, so each waits while the other is under way.
struct NumericEntry {
  std::string_view button;
  std::string_view box;
  int state;    // its element of EntryState
  int cell;     // the cell it writes
  int partner;  // the EntryState element of the entry sharing the box, 0 for none
};
inline constexpr std::array<NumericEntry, 5> kNumericEntries = {{
    {"Command8", "Text3", 5, 5, 6},
    {"Command9", "Text3", 6, 6, 5},
    {"Command11", "Text10", 7, 7, 0},
    {"Command12", "Text11", 8, 8, 0},
    {"Command13", "Text12", 9, 9, 0},
}};

}  // namespace team
