// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
#include <array>

#include "layout/layout.h"
#include "layout/layout_rows.h"
#include "line/banner_pictures.h"
#include "opening/editor_head.h"
#include "team/names.h"
#include "team/unit_codes.h"

namespace layout {

namespace {

using namespace rows;

// Rows in stacking order: frames beneath, then pictures and labels, then the other controls.
// Text9 comes after Combo2, which it overlaps; the two are never shown together.
constexpr auto kControls = std::to_array<ControlLayout>({
    frame("Shape4", 120, 1200, 3975, 855),
    // The line box's backdrop: opaque red with a thin black border.
    {.name = "Shape1",
     .left = 4200,
     .top = 1200,
     .width = 4455,
     .height = 495,
     .foreground = std::nullopt,
     .background = std::nullopt,
     .borderColour = kBlack,
     .borderWidth = 1,
     .fill = kRed},
    frame("Shape3", 4200, 1800, 4455, 1575),
    frame("Shape6", 120, 2160, 3975, 1215),
    frame("Shape5", 120, 3480, 3975, 1215),
    frame("Shape7", 4200, 3480, 2415, 1335),
    frame("Shape9", 6720, 3480, 2415, 1335),
    frame("Shape8", 120, 4800, 3975, 495),

    image(line::kBannerImage, 1320, 120, 6735, 645, kBannerPicture),
    image(line::kRightCornerImage, 8280, 120, 735, 495, kRightCornerPicture),
    image(line::kLeftCornerImage, 240, 120, 855, 525, kLeftCornerPicture),
    plain(opening::kNameLabel, 1560, 1320, 855, 255),
    plain(team::kCountLabel, 7200, 2040, 1215, 135),
    // The check strip, below the design's controls and as wide as the window's frames.
    {.name = opening::kGameCheck,
     .left = 120,
     .top = 5400,
     .width = 9015,
     .height = 255,
     .foreground = kFineText,
     .status = true},
    button(team::kCategories[0].button, 4320, 1920, 1215, 255),

    strip(line::kLeftStrip, 240, 840, 4335, 195),
    strip(line::kRightStrip, 4920, 840, 4095, 195),
    button(opening::kNewNameButton, 240, 1320, 1095, 255),
    plain(opening::kNameBox, 2520, 1320, 1455, 240),
    button(opening::kCountryButton, 240, 1680, 1455, 255),
    plain(opening::kHouseBox, 2400, 1680, 1575, 285),
    {.name = opening::kLineBox,
     .left = 4320,
     .top = 1320,
     .width = 4215,
     .height = 255,
     .alignRight = true},
    button(team::kCategories[1].button, 4320, 2280, 1215, 255),
    button(team::kCategories[2].button, 4320, 2640, 1215, 255),
    button(team::kCategories[3].button, 4320, 3000, 1215, 255),
    plain(team::kCategories[0].combo, 5640, 1920, 1455, 285),
    plain(team::kCategories[1].combo, 5640, 2280, 1455, 285),
    plain(team::kCategories[2].combo, 5640, 2640, 1455, 285),
    plain(team::kCategories[3].combo, 5640, 3000, 1455, 285),
    plain(team::kCountBox, 7200, 2280, 1215, 240),
    plain(team::kCreationModes[0].option, 240, 2280, 1935, 195),
    plain(team::kCreationModes[1].option, 240, 2520, 2415, 165),
    plain(team::kCreationModes[2].option, 240, 2760, 2415, 165),
    plain(team::kCreationModes[3].option, 240, 3000, 2415, 165),
    plain(team::kFlagBoxes[0].name, 2400, 2280, 1575, 165),
    plain(team::kFlagBoxes[1].name, 2400, 2520, 1575, 165),
    plain(team::kFlagBoxes[2].name, 2400, 2760, 1575, 165),
    button(team::kFlagsAddButton, 2520, 3000, 1455, 255),
    button(team::kNumericEntries[0].button, 240, 3600, 1095, 255),
    plain("Text4", 1440, 3600, 2415, 255),
    button(team::kNumericEntries[1].button, 240, 3960, 1095, 255),
    plain("Text5", 1440, 3960, 2415, 255),
    plain(team::kNumericEntries[0].box, 1440, 4320, 615, 255),
    button(team::kInsertCommandButton, 4320, 3600, 1335, 255),
    button(team::kMissionAddButton, 5760, 3600, 735, 255),
    plain(team::kMissionList, 4320, 3960, 2175, 285),
    plain(team::kTargetList, 4320, 4440, 2175, 285),
    plain(team::kArgumentBox, 5160, 4440, 1335, 285),
    button(team::kNumericEntries[2].button, 6840, 3600, 1095, 255),
    plain(team::kNumericEntries[2].box, 8040, 3600, 975, 255),
    button(team::kNumericEntries[3].button, 6840, 3960, 1095, 375),
    plain(team::kNumericEntries[3].box, 8040, 4080, 975, 255),
    button(team::kNumericEntries[4].button, 6840, 4440, 1095, 255),
    plain(team::kNumericEntries[4].box, 8040, 4440, 975, 240),
    button(opening::kClearButton, 240, 4920, 3615, 255),
});

// The order in which Tab visits the controls, kept apart from the rows above because those are
// sorted for stacking. Frames, the red backdrop, pictures, the two labels and the check strip are
// left out; each other row has one entry, so a new input control needs a line in both tables. The
// sequence does not follow the screen: the house box at top 1680 comes before the name box at
// 1320, the button of category 3 before that of category 2, and the three flag boxes stand far
// apart. "Text4" and "Text5" are plain literals in both tables and must be renamed in both.
constexpr auto kTabOrder = std::to_array<std::string_view>({
    opening::kHouseBox,
    opening::kNameBox,
    opening::kLineBox,
    opening::kNewNameButton,
    opening::kClearButton,
    team::kFlagBoxes[0].name,
    opening::kCountryButton,
    team::kInsertCommandButton,
    team::kCategories[0].combo,
    team::kCategories[1].combo,
    team::kCategories[2].combo,
    team::kCategories[3].combo,
    team::kMissionAddButton,
    line::kRightStrip,
    line::kLeftStrip,
    team::kNumericEntries[0].button,
    team::kNumericEntries[1].button,
    team::kMissionList,
    team::kNumericEntries[0].box,
    team::kFlagBoxes[1].name,
    "Text4",
    "Text5",
    team::kTargetList,
    team::kCategories[0].button,
    team::kCategories[1].button,
    team::kCategories[3].button,
    team::kCategories[2].button,
    team::kCountBox,
    team::kArgumentBox,
    team::kNumericEntries[2].button,
    team::kNumericEntries[2].box,
    team::kNumericEntries[3].button,
    team::kNumericEntries[3].box,
    team::kNumericEntries[4].button,
    team::kNumericEntries[4].box,
    team::kCreationModes[0].option,
    team::kCreationModes[1].option,
    team::kCreationModes[2].option,
    team::kCreationModes[3].option,
    team::kFlagBoxes[2].name,
    team::kFlagsAddButton,
});

}  // namespace

// Ties the two tables to the id that layoutFor compares. The spans only view the arrays, which is
// sound because those are constants with static storage; a table built inside a function would
// leave them dangling. A const at namespace scope is private to its file by default, and the
// extern declaration in layout.h is what lets layoutFor link to this one, so that include must
// stay. Background and foreground are not set here and keep the defaults of WindowLayout, black
// and white.
const WindowLayout kTeamLayout{.id = "team", .controls = kControls, .tabOrder = kTabOrder};

}  // namespace layout
