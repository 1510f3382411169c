// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
#include <array>

#include "layout/layout.h"
#include "layout/layout_rows.h"
#include "line/banner_pictures.h"

namespace layout {

namespace {

using namespace rows;

constexpr int kParameterLeft = 7680;
constexpr int kLabelTop = 3120;
constexpr int kPickerTop = 3480;

constexpr ControlLayout picker(std::string_view name, int width) {
  return plain(name, kParameterLeft, kPickerTop, width, 285);
}

// Rows in stacking order: frames beneath, then pictures and labels, then the other controls.
// The parameter text boxes come after the list pickers at their shared place, so a text box
// that is shown together with a picker lies on top, where the user types what "Add" reads.
constexpr auto kControls = std::to_array<ControlLayout>({
    frame("Shape1", 120, 1320, 4335, 495),
    {.name = "Shape2",
     .left = 4560,
     .top = 1320,
     .width = 5415,
     .height = 495,
     .foreground = std::nullopt,
     .background = std::nullopt,
     .borderWidth = 1,
     .fill = kRed},
    frame("Shape3", 120, 1920, 4335, 495),
    frame("Shape5", 4560, 1920, 5415, 495),
    frame("Shape4", 120, 2520, 3735, 1815),
    frame("Shape6", 120, 4440, 3735, 855),
    frame("Shape9", 3960, 2520, 3495, 3375),
    frame("Shape7", 7560, 2520, 2415, 2775),

    image(line::kLeftCornerImage, 480, 120, 855, 525, kLeftCornerPicture),
    image(line::kBannerImage, 1560, 120, 6735, 645, kBannerPicture),
    image(line::kRightCornerImage, 8520, 120, 735, 495, kRightCornerPicture),

    plain("Label1", 1560, 1440, 1215, 255),
    plain("Label2", 6600, 2040, 1695, 255),
    plain("Label3", 4080, 2640, 1815, 255),
    plain("Label4", 4080, 3480, 1815, 255),
    plain("Label5", 4080, 4320, 1815, 255),
    plain("Label6", 4080, 5160, 1815, 255),
    plain("Label7", kParameterLeft, kLabelTop, 1095, 255),
    plain("Label8", kParameterLeft, kLabelTop, 1095, 255),
    plain("Label9", kParameterLeft, kLabelTop, 1095, 255),
    // The check strip, below the design's controls and as wide as the line box's row.
    {.name = "GameCheck",
     .left = 120,
     .top = 6000,
     .width = 9855,
     .height = 255,
     .foreground = kFineText,
     .status = true},

    strip("Text7", 120, 960, 4335, 255),
    strip("Text6", 4560, 960, 4335, 255),

    button("Command1", 240, 1440, 1215, 255),
    plain("Text1", 2880, 1440, 1455, 255),
    plain("Text2", 4680, 1440, 5175, 285),

    button("Add1", 240, 2040, 1335, 255),
    {.name = "Combo1",
     .left = 2760,
     .top = 2040,
     .width = 1575,
     .height = 315,
     .font = Font::Window},
    button("Command11", 4680, 2040, 1815, 255),
    plain("Text8", 8400, 2040, 375, 255),

    plain("Option1", 240, 2640, 3015, 165),
    plain("Option2", 240, 2880, 3015, 165),
    plain("Option3", 240, 3120, 2895, 165),
    plain("Option7", 240, 3360, 3495, 165),
    plain("Option6", 240, 3600, 2775, 165),
    plain("Option5", 240, 3840, 3495, 165),
    plain("Option4", 240, 4080, 3375, 165),

    button("Command2", 240, 4560, 3495, 615),

    plain("Combo2", 4080, 3000, 2415, 285),
    button("Command3", 6000, 2640, 1335, 255),
    plain("Combo3", 4080, 3840, 2415, 285),
    button("Command4", 6000, 3480, 1335, 255),
    plain("Combo4", 4080, 4680, 2415, 285),
    button("Command6", 6000, 4320, 1335, 255),
    plain("Combo5", 4080, 5520, 2415, 285),
    button("Command5", 6000, 5160, 1335, 255),

    button("Command7", kParameterLeft, 2640, 2175, 375),
    picker("Combo6", 1095),
    picker("Combo11", 1095),
    picker("Combo16", 1095),
    picker("Combo7", 2175),
    picker("Combo12", 2175),
    picker("Combo17", 2175),
    picker("Combo8", 1695),
    picker("Combo13", 1695),
    picker("Combo18", 1695),
    picker("Combo9", 1815),
    picker("Combo14", 1815),
    picker("Combo19", 1815),
    picker("Combo10", 1695),
    picker("Combo15", 1695),
    picker("Combo20", 1695),
    picker("Combo21", 1695),
    picker("Combo22", 1695),
    picker("Combo23", 1695),
    plain("Text3", kParameterLeft, kPickerTop, 735, 285),
    plain("Text4", kParameterLeft, kPickerTop, 735, 285),
    plain("Text5", kParameterLeft, kPickerTop, 735, 285),
    button("Command8", kParameterLeft, 3840, 2175, 375),
    button("Command9", kParameterLeft, 4320, 2175, 375),
    button("Command10", kParameterLeft, 4800, 2175, 375),
});

constexpr auto kTabOrder = std::to_array<std::string_view>(
    {"Combo1",   "Text1",    "Text2",   "Command1", "Command2", "Add1",      "Option1",
     "Option2",  "Option3",  "Option4", "Option5",  "Option6",  "Option7",   "Combo2",
     "Command3", "Command4", "Combo3",  "Combo5",   "Command5", "Command6",  "Combo4",
     "Text3",    "Text4",    "Text5",   "Combo6",   "Combo7",   "Combo8",    "Combo9",
     "Combo10",  "Combo11",  "Combo12", "Combo13",  "Combo14",  "Combo15",   "Combo16",
     "Combo17",  "Combo18",  "Combo19", "Combo20",  "Combo21",  "Combo22",   "Combo23",
     "Command7", "Text6",    "Text7",   "Command8", "Command9", "Command10", "Command11",
     "Text8"});

}  // namespace

const WindowLayout kTriggerLayout{.id = "trigger", .controls = kControls, .tabOrder = kTabOrder};

}  // namespace layout
