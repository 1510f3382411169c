// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
// The trigger window as it declares itself: caption, outer size, design position, every control
// once (name, kind, design text, design visibility; the layout table in src/layout gives the same
// names their place and look), and the handler of each (control, event).

#include <array>
#include <string>

#include "line/contact.h"
#include "line/trigger_pickers.h"
#include "trigger/control_modes.h"
#include "trigger/names.h"
#include "trigger/trigger_window.h"

namespace trigger {

namespace {

using form::Kind;

constexpr bool kHidden = false;

constexpr auto kControls = std::to_array<form::ControlSpec>({
    // Banner pictures and the hover strips under them.
    {kLeftCornerImage, Kind::Image},
    {kBannerImage, Kind::Image},
    {kRightCornerImage, Kind::Image},
    // The hover strips' text is black on black: unseen, so no stop of the keyboard's.
    {.name = kLeftStrip, .kind = Kind::TextBox, .text = line::kRightStrip, .unseen = true},
    {.name = kRightStrip, .kind = Kind::TextBox, .text = line::kRightStrip, .unseen = true},
    // Name row and line box.
    opening::kNewNameRow,
    {kNameLabel, Kind::Label, "Trigger Name:"},
    opening::kNameBoxRow,
    opening::kLineBoxRow,
    opening::kGameCheckRow,
    // House row and repeat row.
    opening::kCountryRow,
    opening::kHouseBoxRow,
    {kRepeatButton, Kind::Button, "Repeat trigger X - times"},
    {"Label2", Kind::Label, "Repeat how many times:"},
    {kRepeatBox, Kind::TextBox, "0"},
    // Control modes.
    {kControlModes[0].option, Kind::Option, "Trigger 1 -> Action1"},
    {kControlModes[1].option, Kind::Option, "Trigger 1 -> Action 1 AND Action 2"},
    {kControlModes[2].option, Kind::Option, "Trigger 1 AND Trigger 2 -> Action 1"},
    {kControlModes[6].option, Kind::Option, "Trigger 1 AND 2 -> Action 1 AND 2"},
    {kControlModes[5].option, Kind::Option, "Trigger 1 OR Trigger 2 -> Action 1"},
    {kControlModes[4].option, Kind::Option, "Trigger 1 OR Trigger 2 -> Action 1 AND Action 2"},
    {kControlModes[3].option, Kind::Option, "Trigger 1 -> Action 1        Trigger 2 -> Action 2"},
    {kClearButton, Kind::Button, "Clear trigger"},
    // Insert rows, shown by the control modes.
    {kEntrySlots[0].label, Kind::Label, "1. Triggered By :", kHidden},
    {kEntrySlots[0].combo, Kind::Combo, kEntrySlots[0].combo, kHidden},
    {kEntrySlots[0].insertButton, Kind::Button, "Insert", kHidden},
    {kEntrySlots[1].label, Kind::Label, "2. Triggered By :", kHidden},
    {kEntrySlots[1].combo, Kind::Combo, kEntrySlots[0].combo, kHidden},
    {kEntrySlots[1].insertButton, Kind::Button, "Insert", kHidden},
    {kEntrySlots[2].label, Kind::Label, "1. Action :", kHidden},
    {kEntrySlots[2].combo, Kind::Combo, kEntrySlots[0].combo, kHidden},
    {kEntrySlots[2].insertButton, Kind::Button, "Insert", kHidden},
    {kEntrySlots[3].label, Kind::Label, "2. Action :", kHidden},
    {kEntrySlots[3].combo, Kind::Combo, kEntrySlots[0].combo, kHidden},
    {kEntrySlots[3].insertButton, Kind::Button, "Insert", kHidden},
    // Parameter area: labels, text boxes and pickers share their places.
    {kAddButton, Kind::Button, "Add"},
    {kParameterLabels[0], Kind::Label, "Paremeter 1"},
    {kParameterLabels[1], Kind::Label, "Paremeter 2"},
    {kParameterLabels[2], Kind::Label, "Paremeter 3"},
    {kPickerGrid[0][0], Kind::TextBox, kPickerGrid[0][0]},
    {kPickerGrid[0][1], Kind::TextBox, kPickerGrid[0][1]},
    {kPickerGrid[0][2], Kind::TextBox, kPickerGrid[0][2]},
    {kPickerGrid[1][0], Kind::Combo, kPickerGrid[1][0]},
    {kPickerGrid[2][0], Kind::Combo, kPickerGrid[1][0]},
    {kPickerGrid[3][0], Kind::Combo, kPickerGrid[1][0]},
    {kPickerGrid[4][0], Kind::Combo, kPickerGrid[1][0]},
    {kPickerGrid[5][0], Kind::Combo, kPickerGrid[1][0]},
    {kPickerGrid[1][1], Kind::Combo, kPickerGrid[1][0]},
    {kPickerGrid[2][1], Kind::Combo, kPickerGrid[1][0]},
    {kPickerGrid[3][1], Kind::Combo, kPickerGrid[1][0]},
    {kPickerGrid[4][1], Kind::Combo, kPickerGrid[1][0]},
    {kPickerGrid[5][1], Kind::Combo, kPickerGrid[1][0]},
    {kPickerGrid[1][2], Kind::Combo, kPickerGrid[1][0]},
    {kPickerGrid[2][2], Kind::Combo, kPickerGrid[1][0]},
    {kPickerGrid[3][2], Kind::Combo, kPickerGrid[1][0]},
    {kPickerGrid[4][2], Kind::Combo, kPickerGrid[1][0]},
    {kPickerGrid[5][2], Kind::Combo, kPickerGrid[1][0]},
    {kPickerGrid[6][2], Kind::Combo, kPickerGrid[1][0]},
    {kPickerGrid[6][1], Kind::Combo, kPickerGrid[1][0]},
    {kPickerGrid[6][0], Kind::Combo, kPickerGrid[1][0]},
    {kParameterButtons[0], Kind::Button, "1. Parameter"},
    {kParameterButtons[1], Kind::Button, "2. Parameter"},
    {kParameterButtons[2], Kind::Button, "3.Parameter"},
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

const form::WindowDeclaration& TriggerWindow::declaration() {
  static const form::WindowDeclaration declared{
      .id = "trigger",
      .caption = line::editorCaption("Selundra"),
      .outer = {10065, 6375},  // the design's 6015 twips high, and the check strip below
      .designLeft = 1200,
      .designTop = 1800,
      .controls = kControls,
      .lineBox = kLineBox,
  };
  return declared;
}

std::span<const form::HandlerRow<TriggerWindow>> TriggerWindow::handlerTable() {
  using form::Event;
  using W = TriggerWindow;
  static constexpr auto kOwnRows = std::to_array<form::HandlerRow<W>>({
      {kRepeatButton, Event::Click, &W::repeat},
      {kControlModes[0].option, Event::Click, &W::chooseMode<1>},
      {kControlModes[1].option, Event::Click, &W::chooseMode<2>},
      {kControlModes[2].option, Event::Click, &W::chooseMode<3>},
      {kControlModes[3].option, Event::Click, &W::chooseMode<4>},
      {kControlModes[4].option, Event::Click, &W::chooseMode<5>},
      {kControlModes[5].option, Event::Click, &W::chooseMode<6>},
      {kControlModes[6].option, Event::Click, &W::chooseMode<7>},
      {kEntrySlots[0].insertButton, Event::Click, &W::insert<1>},
      {kEntrySlots[1].insertButton, Event::Click, &W::insert<2>},
      {kEntrySlots[2].insertButton, Event::Click, &W::insert<3>},
      {kEntrySlots[3].insertButton, Event::Click, &W::insert<4>},
      {kAddButton, Event::Click, &W::add},
      {kParameterButtons[0], Event::Click, &W::chooseTypedParameter<1>},
      {kParameterButtons[1], Event::Click, &W::chooseTypedParameter<2>},
      {kParameterButtons[2], Event::Click, &W::chooseTypedParameter<3>},
  });
  // The head's rows first (opening/editor_model.h).
  static constexpr auto kHandlers = form::joinRows(headHandlers(), kOwnRows);
  return kHandlers;
}

}  // namespace trigger
