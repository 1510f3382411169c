// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
#include <array>

#include "layout/layout.h"
#include "layout/layout_rows.h"
#include "line/banner_pictures.h"
#include "line/trigger_pickers.h"
#include "opening/editor_head.h"
#include "trigger/control_modes.h"
#include "trigger/names.h"

namespace layout {

namespace {

using namespace rows;

// Left edge of the whole parameter column: the "Add" button, the three labels, the pickers, the
// text boxes and the three parameter buttons all start here, so they move together. The frame
// around them, Shape7, has its own literals and must be moved by hand. It runs from 7560 to 7560 +
// 2415 = 9975, while the widest rows run from 7680 to 7680 + 2175 = 9855, which leaves a margin of
// 120 twips (8 pixels) on both sides.
constexpr int kParameterLeft = 7680;
// Top of the three parameter labels, which share one rectangle and so would cover each other if
// shown together. The value keeps even gaps: the "Add" button above ends at 2640 + 375 = 3015, 105
// twips higher, and a label ends at 3120 + 255 = 3375, 105 twips above the pickers.
constexpr int kLabelTop = 3120;
// Top of the pickers and of the text boxes that share their place. Both are 285 high and end at
// 3765, 75 twips above the first parameter button at 3840. The tops of those buttons are literals,
// so a larger value here, or a taller row, soon runs into them.
constexpr int kPickerTop = 3480;

// Builds a list picker's row, fixing everything but name and width, so all eighteen pickers have
// the same top left corner. Position therefore cannot tell them apart; visibility and stacking
// order decide which one the user meets. Suppose a text box, 735 wide, is visible over a picker
// and their raised values are equal. The centre of a picker 1095 wide is x = 8227, left of the
// box's edge at 8415, so topControlAt finds the text box there. The centre of one 2175 wide is x =
// 8767, and the picker itself is found. Being constexpr, it can be used inside the constant table
// below.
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

    plain(opening::kNameLabel, 1560, 1440, 1215, 255),
    plain("Label2", 6600, 2040, 1695, 255),
    plain(trigger::kEntrySlots[0].label, 4080, 2640, 1815, 255),
    plain(trigger::kEntrySlots[1].label, 4080, 3480, 1815, 255),
    plain(trigger::kEntrySlots[2].label, 4080, 4320, 1815, 255),
    plain(trigger::kEntrySlots[3].label, 4080, 5160, 1815, 255),
    plain(trigger::kParameterLabels[0], kParameterLeft, kLabelTop, 1095, 255),
    plain(trigger::kParameterLabels[1], kParameterLeft, kLabelTop, 1095, 255),
    plain(trigger::kParameterLabels[2], kParameterLeft, kLabelTop, 1095, 255),
    // The check strip, below the design's controls and as wide as the line box's row.
    {.name = opening::kGameCheck,
     .left = 120,
     .top = 6000,
     .width = 9855,
     .height = 255,
     .foreground = kFineText,
     .status = true},

    strip(line::kLeftStrip, 120, 960, 4335, 255),
    strip(line::kRightStrip, 4560, 960, 4335, 255),

    button(opening::kNewNameButton, 240, 1440, 1215, 255),
    plain(opening::kNameBox, 2880, 1440, 1455, 255),
    plain(opening::kLineBox, 4680, 1440, 5175, 285),

    button(opening::kCountryButton, 240, 2040, 1335, 255),
    {.name = opening::kHouseBox,
     .left = 2760,
     .top = 2040,
     .width = 1575,
     .height = 315,
     .font = Font::Window},
    button(trigger::kRepeatButton, 4680, 2040, 1815, 255),
    plain(trigger::kRepeatBox, 8400, 2040, 375, 255),

    plain(trigger::kControlModes[0].option, 240, 2640, 3015, 165),
    plain(trigger::kControlModes[1].option, 240, 2880, 3015, 165),
    plain(trigger::kControlModes[2].option, 240, 3120, 2895, 165),
    plain(trigger::kControlModes[6].option, 240, 3360, 3495, 165),
    plain(trigger::kControlModes[5].option, 240, 3600, 2775, 165),
    plain(trigger::kControlModes[4].option, 240, 3840, 3495, 165),
    plain(trigger::kControlModes[3].option, 240, 4080, 3375, 165),

    button(opening::kClearButton, 240, 4560, 3495, 615),

    plain(trigger::kEntrySlots[0].combo, 4080, 3000, 2415, 285),
    button(trigger::kEntrySlots[0].insertButton, 6000, 2640, 1335, 255),
    plain(trigger::kEntrySlots[1].combo, 4080, 3840, 2415, 285),
    button(trigger::kEntrySlots[1].insertButton, 6000, 3480, 1335, 255),
    plain(trigger::kEntrySlots[2].combo, 4080, 4680, 2415, 285),
    button(trigger::kEntrySlots[2].insertButton, 6000, 4320, 1335, 255),
    plain(trigger::kEntrySlots[3].combo, 4080, 5520, 2415, 285),
    button(trigger::kEntrySlots[3].insertButton, 6000, 5160, 1335, 255),

    button(trigger::kAddButton, kParameterLeft, 2640, 2175, 375),
    picker(trigger::kPickerGrid[1][0], 1095),
    picker(trigger::kPickerGrid[1][1], 1095),
    picker(trigger::kPickerGrid[1][2], 1095),
    picker(trigger::kPickerGrid[2][0], 2175),
    picker(trigger::kPickerGrid[2][1], 2175),
    picker(trigger::kPickerGrid[2][2], 2175),
    picker(trigger::kPickerGrid[3][0], 1695),
    picker(trigger::kPickerGrid[3][1], 1695),
    picker(trigger::kPickerGrid[3][2], 1695),
    picker(trigger::kPickerGrid[4][0], 1815),
    picker(trigger::kPickerGrid[4][1], 1815),
    picker(trigger::kPickerGrid[4][2], 1815),
    picker(trigger::kPickerGrid[5][0], 1695),
    picker(trigger::kPickerGrid[5][1], 1695),
    picker(trigger::kPickerGrid[5][2], 1695),
    picker(trigger::kPickerGrid[6][2], 1695),
    picker(trigger::kPickerGrid[6][1], 1695),
    picker(trigger::kPickerGrid[6][0], 1695),
    plain(trigger::kPickerGrid[0][0], kParameterLeft, kPickerTop, 735, 285),
    plain(trigger::kPickerGrid[0][1], kParameterLeft, kPickerTop, 735, 285),
    plain(trigger::kPickerGrid[0][2], kParameterLeft, kPickerTop, 735, 285),
    button(trigger::kParameterButtons[0], kParameterLeft, 3840, 2175, 375),
    button(trigger::kParameterButtons[1], kParameterLeft, 4320, 2175, 375),
    button(trigger::kParameterButtons[2], kParameterLeft, 4800, 2175, 375),
});

// The order in which Tab visits the controls, independent of stacking and of the place on screen.
// The control modes go by index, though the rows above place index 3 at the bottom: after index 2
// at top 3120, Tab goes to index 3 at 4080 and then climbs through 3840 and 3600 to index 6 at
// 3360. Entry slot 3 comes before slot 2. The text boxes of kPickerGrid[0] come first, then rows 1
// to 5 one column at a time, and row 6 last, from column 2 back to 0. Frames, pictures, labels and
// the check strip have no entry.
constexpr auto kTabOrder = std::to_array<std::string_view>({opening::kHouseBox,
                                                            opening::kNameBox,
                                                            opening::kLineBox,
                                                            opening::kNewNameButton,
                                                            opening::kClearButton,
                                                            opening::kCountryButton,
                                                            trigger::kControlModes[0].option,
                                                            trigger::kControlModes[1].option,
                                                            trigger::kControlModes[2].option,
                                                            trigger::kControlModes[3].option,
                                                            trigger::kControlModes[4].option,
                                                            trigger::kControlModes[5].option,
                                                            trigger::kControlModes[6].option,
                                                            trigger::kEntrySlots[0].combo,
                                                            trigger::kEntrySlots[0].insertButton,
                                                            trigger::kEntrySlots[1].insertButton,
                                                            trigger::kEntrySlots[1].combo,
                                                            trigger::kEntrySlots[3].combo,
                                                            trigger::kEntrySlots[3].insertButton,
                                                            trigger::kEntrySlots[2].insertButton,
                                                            trigger::kEntrySlots[2].combo,
                                                            trigger::kPickerGrid[0][0],
                                                            trigger::kPickerGrid[0][1],
                                                            trigger::kPickerGrid[0][2],
                                                            trigger::kPickerGrid[1][0],
                                                            trigger::kPickerGrid[2][0],
                                                            trigger::kPickerGrid[3][0],
                                                            trigger::kPickerGrid[4][0],
                                                            trigger::kPickerGrid[5][0],
                                                            trigger::kPickerGrid[1][1],
                                                            trigger::kPickerGrid[2][1],
                                                            trigger::kPickerGrid[3][1],
                                                            trigger::kPickerGrid[4][1],
                                                            trigger::kPickerGrid[5][1],
                                                            trigger::kPickerGrid[1][2],
                                                            trigger::kPickerGrid[2][2],
                                                            trigger::kPickerGrid[3][2],
                                                            trigger::kPickerGrid[4][2],
                                                            trigger::kPickerGrid[5][2],
                                                            trigger::kPickerGrid[6][2],
                                                            trigger::kPickerGrid[6][1],
                                                            trigger::kPickerGrid[6][0],
                                                            trigger::kAddButton,
                                                            line::kRightStrip,
                                                            line::kLeftStrip,
                                                            trigger::kParameterButtons[0],
                                                            trigger::kParameterButtons[1],
                                                            trigger::kParameterButtons[2],
                                                            trigger::kRepeatButton,
                                                            trigger::kRepeatBox});

}  // namespace

// The only way to these tables from other files: kControls and kTabOrder sit in an unnamed
// namespace, which lets each window's file use the same two names without a clash. The id must
// stay equal to the one the trigger window's model reports, since layoutFor finds the layout by
// comparing that text. Everything here is a constant expression, so the layout is complete before
// any code runs at start-up, and other static objects may refer to it. The window's own colours
// are left at their defaults, white on black.
const WindowLayout kTriggerLayout{.id = "trigger", .controls = kControls, .tabOrder = kTabOrder};

}  // namespace layout
