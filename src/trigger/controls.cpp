// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
#include "trigger/controls.h"

#include <array>

#include "game/check_strip.h"

namespace trigger {

namespace {

using form::Kind;

// Marks the four insert rows, which stay out of sight until showModeRows shows those a mode
// combines. A row that leaves the value out takes the default of ControlSpec.
constexpr bool kHidden = false;

// The names are plain strings that handlers.cpp and kControlModes repeat, so a name changed here
// alone still compiles but no longer matches them. The order of the rows is free of the numbering:
// the options stand as 1, 2, 3, 7, 6, 5, 4, and each mode is found by the number in its name.
// Option4, last here, is kControlModes[3], which writes ",3" and ",0" and shows all four insert
// rows. Since the parameter controls share their places, insert() and add() call
// hideParameterPickers so that an old picker does not cover the next one.
constexpr auto kControls = std::to_array<form::ControlSpec>({
    // Banner pictures and the hover strips under them.
    {"Image3", Kind::Image},
    {"Image1", Kind::Image},
    {"Image2", Kind::Image},
    {"Text7", Kind::TextBox, "Text6"},
    {"Text6", Kind::TextBox, "Text6"},
    // Name row and line box.
    {"Command1", Kind::Button, "New Name"},
    {"Label1", Kind::Label, "Trigger Name:"},
    {"Text1", Kind::TextBox, "Text1"},
    {"Text2", Kind::TextBox, "Text2"},
    // What the game will read of the line, below all else.
    {"GameCheck", Kind::Label, game::kNoLineStrip},
    // House row and repeat row.
    {"Add1", Kind::Button, "Country Applied"},
    {"Combo1", Kind::Combo, "Combo1"},
    {"Command11", Kind::Button, "Repeat trigger X - times"},
    {"Label2", Kind::Label, "Repeat how many times:"},
    {"Text8", Kind::TextBox, "0"},
    // Control modes.
    {"Option1", Kind::Option, "Trigger 1 -> Action1"},
    {"Option2", Kind::Option, "Trigger 1 -> Action 1 AND Action 2"},
    {"Option3", Kind::Option, "Trigger 1 AND Trigger 2 -> Action 1"},
    {"Option7", Kind::Option, "Trigger 1 AND 2 -> Action 1 AND 2"},
    {"Option6", Kind::Option, "Trigger 1 OR Trigger 2 -> Action 1"},
    {"Option5", Kind::Option, "Trigger 1 OR Trigger 2 -> Action 1 AND Action 2"},
    {"Option4", Kind::Option, "Trigger 1 -> Action 1        Trigger 2 -> Action 2"},
    {"Command2", Kind::Button, "Clear trigger"},
    // Insert rows, shown by the control modes.
    {"Label3", Kind::Label, "1. Triggered By :", kHidden},
    {"Combo2", Kind::Combo, "Combo2", kHidden},
    {"Command3", Kind::Button, "Insert", kHidden},
    {"Label4", Kind::Label, "2. Triggered By :", kHidden},
    {"Combo3", Kind::Combo, "Combo2", kHidden},
    {"Command4", Kind::Button, "Insert", kHidden},
    {"Label5", Kind::Label, "1. Action :", kHidden},
    {"Combo4", Kind::Combo, "Combo2", kHidden},
    {"Command6", Kind::Button, "Insert", kHidden},
    {"Label6", Kind::Label, "2. Action :", kHidden},
    {"Combo5", Kind::Combo, "Combo2", kHidden},
    {"Command5", Kind::Button, "Insert", kHidden},
    // Parameter area: labels, text boxes and pickers share their places.
    {"Command7", Kind::Button, "Add"},
    {"Label7", Kind::Label, "Paremeter 1"},
    {"Label8", Kind::Label, "Paremeter 2"},
    {"Label9", Kind::Label, "Paremeter 3"},
    {"Text3", Kind::TextBox, "Text3"},
    {"Text4", Kind::TextBox, "Text4"},
    {"Text5", Kind::TextBox, "Text5"},
    {"Combo6", Kind::Combo, "Combo6"},
    {"Combo7", Kind::Combo, "Combo6"},
    {"Combo8", Kind::Combo, "Combo6"},
    {"Combo9", Kind::Combo, "Combo6"},
    {"Combo10", Kind::Combo, "Combo6"},
    {"Combo11", Kind::Combo, "Combo6"},
    {"Combo12", Kind::Combo, "Combo6"},
    {"Combo13", Kind::Combo, "Combo6"},
    {"Combo14", Kind::Combo, "Combo6"},
    {"Combo15", Kind::Combo, "Combo6"},
    {"Combo16", Kind::Combo, "Combo6"},
    {"Combo17", Kind::Combo, "Combo6"},
    {"Combo18", Kind::Combo, "Combo6"},
    {"Combo19", Kind::Combo, "Combo6"},
    {"Combo20", Kind::Combo, "Combo6"},
    {"Combo21", Kind::Combo, "Combo6"},
    {"Combo22", Kind::Combo, "Combo6"},
    {"Combo23", Kind::Combo, "Combo6"},
    {"Command8", Kind::Button, "1. Parameter"},
    {"Command9", Kind::Button, "2. Parameter"},
    {"Command10", Kind::Button, "3.Parameter"},
    // Frames.
    {"Shape1", Kind::Shape},
    {"Shape2", Kind::Shape},
    {"Shape3", Kind::Shape},
    {"Shape5", Kind::Shape},
    {"Shape4", Kind::Shape},
    {"Shape6", Kind::Shape},
    {"Shape9", Kind::Shape},
    {"Shape7", Kind::Shape},
});

}  // namespace

// The one way to the table from outside, as the array itself is local to this source file. It is a
// constant with static storage, so the view is valid for the whole run, even when asked for while
// other globals are still being initialised.
std::span<const form::ControlSpec> controlTable() {
  // The span takes its length from the array, so a new row reaches the callers without a change
  // here or in the header.
  return kControls;
}

}  // namespace trigger
