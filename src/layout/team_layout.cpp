// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
#include <array>

#include "layout/layout.h"
#include "layout/layout_rows.h"
#include "line/banner_pictures.h"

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
    plain("Label1", 1560, 1320, 855, 255),
    plain("Label2", 7200, 2040, 1215, 135),
    // The check strip, below the design's controls and as wide as the window's frames.
    {.name = "GameCheck",
     .left = 120,
     .top = 5400,
     .width = 9015,
     .height = 255,
     .foreground = kFineText,
     .status = true},
    button("Command4", 4320, 1920, 1215, 255),

    strip("Text7", 240, 840, 4335, 195),
    strip("Text6", 4920, 840, 4095, 195),
    button("Command1", 240, 1320, 1095, 255),
    plain("Text1", 2520, 1320, 1455, 240),
    button("Add1", 240, 1680, 1455, 255),
    plain("Combo1", 2400, 1680, 1575, 285),
    {.name = "Text2", .left = 4320, .top = 1320, .width = 4215, .height = 255, .alignRight = true},
    button("Command5", 4320, 2280, 1215, 255),
    button("Command10", 4320, 2640, 1215, 255),
    button("Command6", 4320, 3000, 1215, 255),
    plain("Combo18", 5640, 1920, 1455, 285),
    plain("Combo19", 5640, 2280, 1455, 285),
    plain("Combo20", 5640, 2640, 1455, 285),
    plain("Combo21", 5640, 3000, 1455, 285),
    plain("Text8", 7200, 2280, 1215, 240),
    plain("Option1", 240, 2280, 1935, 195),
    plain("Option2", 240, 2520, 2415, 165),
    plain("Option3", 240, 2760, 2415, 165),
    plain("Option4", 240, 3000, 2415, 165),
    plain("rep", 2400, 2280, 1575, 165),
    plain("Check1", 2400, 2520, 1575, 165),
    plain("Check2", 2400, 2760, 1575, 165),
    button("Command14", 2520, 3000, 1455, 255),
    button("Command8", 240, 3600, 1095, 255),
    plain("Text4", 1440, 3600, 2415, 255),
    button("Command9", 240, 3960, 1095, 255),
    plain("Text5", 1440, 3960, 2415, 255),
    plain("Text3", 1440, 4320, 615, 255),
    button("Command3", 4320, 3600, 1335, 255),
    button("Command7", 5760, 3600, 735, 255),
    plain("Combo24", 4320, 3960, 2175, 285),
    plain("Combo2", 4320, 4440, 2175, 285),
    plain("Text9", 5160, 4440, 1335, 285),
    button("Command11", 6840, 3600, 1095, 255),
    plain("Text10", 8040, 3600, 975, 255),
    button("Command12", 6840, 3960, 1095, 375),
    plain("Text11", 8040, 4080, 975, 255),
    button("Command13", 6840, 4440, 1095, 255),
    plain("Text12", 8040, 4440, 975, 240),
    button("Command2", 240, 4920, 3615, 255),
});

constexpr auto kTabOrder = std::to_array<std::string_view>({
    "Combo1",   "Text1",     "Text2",    "Command1",  "Command2", "rep",       "Add1",
    "Command3", "Combo18",   "Combo19",  "Combo20",   "Combo21",  "Command7",  "Text6",
    "Text7",    "Command8",  "Command9", "Combo24",   "Text3",    "Check1",    "Text4",
    "Text5",    "Combo2",    "Command4", "Command5",  "Command6", "Command10", "Text8",
    "Text9",    "Command11", "Text10",   "Command12", "Text11",   "Command13", "Text12",
    "Option1",  "Option2",   "Option3",  "Option4",   "Check2",   "Command14",
});

}  // namespace

const WindowLayout kTeamLayout{.id = "team", .controls = kControls, .tabOrder = kTabOrder};

}  // namespace layout
