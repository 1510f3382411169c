// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
// The team window as it declares itself: caption, outer size, design position, every control
// once (name, kind, design text, design visibility, the read-only boxes; the layout table in
// src/layout gives the same names their place and look), and the handler of each
// (control, event).

#include <array>
#include <string>

#include "line/contact.h"
#include "team/names.h"
#include "team/team_window.h"
#include "team/unit_codes.h"

namespace team {

namespace {
using form::Kind;
// Fourth value of a positional row, the visibility; without a name it could be mistaken for the
// fifth, which is read-only. The three flag checks are the rows that start hidden.
constexpr bool kHidden = false;
// Spelled out just where a row goes on to the fifth value, as for Text4 and Text5. In this unnamed
// namespace it hides the entry state of the same name used in unit_classes.cpp, so code that
// compares entry states does not belong here.
constexpr bool kShown = true;
constexpr bool kLocked = true;

// The size must follow the rows: one row too many does not compile, but one too few compiles and
// leaves a default element at the end. Category rows go by index, not by entry number: index 2 is
// Command10 with entry 4, index 3 is Command6 with entry 3, so Planes comes before Ships. Numeric
// entries 0 and 1 have a button each but one box between them, which is therefore listed once.
constexpr std::array<form::ControlSpec, 55> kControls = {{
    {kBannerImage, Kind::Image},
    {kRightCornerImage, Kind::Image},
    {kLeftCornerImage, Kind::Image},
    // The hover strips' text is black on black: unseen, so no stop of the keyboard's.
    {.name = kLeftStrip,
     .kind = Kind::TextBox,
     .text = line::kRightStrip,
     .readOnly = kLocked,
     .unseen = true},
    {.name = kRightStrip,
     .kind = Kind::TextBox,
     .text = line::kRightStrip,
     .readOnly = kLocked,
     .unseen = true},
    {"Shape4", Kind::Shape},
    opening::kNewNameRow,
    {kNameLabel, Kind::Label, "Team Name:"},
    opening::kNameBoxRow,
    opening::kCountryRow,
    opening::kHouseBoxRow,
    {"Shape1", Kind::Shape},
    opening::kLineBoxRow,
    opening::kGameCheckRow,
    {"Shape3", Kind::Shape},
    {kCategories[0].button, Kind::Button, "Infantery"},
    {kCategories[1].button, Kind::Button, "Vehicles"},
    {kCategories[2].button, Kind::Button, "Planes"},
    {kCategories[3].button, Kind::Button, "Ships"},
    {kCategories[0].combo, Kind::Combo, "Combo6"},
    {kCategories[1].combo, Kind::Combo, "Combo6"},
    {kCategories[2].combo, Kind::Combo, "Combo6"},
    {kCategories[3].combo, Kind::Combo, "Combo6"},
    {kCountLabel, Kind::Label, "How many units !"},
    {kCountBox, Kind::TextBox, kCountBox},
    {"Shape6", Kind::Shape},
    {kCreationModes[0].option, Kind::Option, "Basic Team Creation"},
    {kCreationModes[1].option, Kind::Option, "Create instant"},
    {kCreationModes[2].option, Kind::Option, "Reinforce team if damaged"},
    {kCreationModes[3].option, Kind::Option, "Reinforce and instant create"},
    {kFlagBoxes[0].name, Kind::Check, "Evade other units", kHidden},
    {kFlagBoxes[1].name, Kind::Check, "Passive team", kHidden},
    {kFlagBoxes[2].name, Kind::Check, "Autocreate team", kHidden},
    {kFlagsAddButton, Kind::Button, "Add"},
    {"Shape5", Kind::Shape},
    {kNumericEntries[0].button, Kind::Button, "3. Parameter"},
    {"Text4", Kind::TextBox, "The 3. parameter is not known yet", kShown, kLocked},
    {kNumericEntries[1].button, Kind::Button, "4. Parameter"},
    {"Text5", Kind::TextBox, "The 4. parameter is not known yet", kShown, kLocked},
    {kNumericEntries[0].box, Kind::TextBox, kNumericEntries[0].box},
    {"Shape7", Kind::Shape},
    {kInsertCommandButton, Kind::Button, "Insert Command"},
    {kMissionAddButton, Kind::Button, "Add"},
    {kMissionList, Kind::Combo, kMissionList},
    {kTargetList, Kind::Combo, kTargetList},
    {kArgumentBox, Kind::TextBox, kArgumentBox},
    {"Shape9", Kind::Shape},
    {kNumericEntries[2].button, Kind::Button, "Max. On field"},
    {kNumericEntries[2].box, Kind::TextBox, kNumericEntries[2].box},
    {kNumericEntries[3].button, Kind::Button, "Appear at waypoint"},
    {kNumericEntries[3].box, Kind::TextBox, kNumericEntries[3].box},
    {kNumericEntries[4].button, Kind::Button, "Trigger nr."},
    {kNumericEntries[4].box, Kind::TextBox, kNumericEntries[4].box},
    {"Shape8", Kind::Shape},
    {kClearButton, Kind::Button, "Clear team"},
}};

}  // namespace

// Built on the first call and kept until the program ends, so a caller may hold on to the
// reference.
const form::WindowDeclaration& TeamWindow::declaration() {
  // The outer size is in twips, 1440 to the inch or 15 to a pixel at 96 dpi: 9225 by 5790 makes
  // 615 by 386 pixels, of which the check strip takes 5790 - 5430 = 360 twips, or 24 pixels.
  static const form::WindowDeclaration declared{
      .id = "team",
      .caption = line::editorCaption("Korvane"),
      .outer = {9225, 5790},  // the design's 5430 twips high, and the check strip below
      .designLeft = 1890,
      .designTop = 2190,
      .controls = kControls,
      .lineBox = kLineBox,
  };
  return declared;
}

// A member function, because the handlers are private and their addresses can't be taken by a free
// table.
std::span<const form::HandlerRow<TeamWindow>> TeamWindow::handlerTable() {
  using form::Event;
  using W = TeamWindow;
  // The number in a handler's angle brackets must equal the index in the same row's name; a
  // mismatch compiles, and categoryClick<3> beside kCategories[2] would make the Planes button
  // open the ships. The count box has one row for four categories because countBoxMove arms
  // whichever entry is shown: one click shows it, the move arms it, the next click writes the
  // class.
  static constexpr auto kOwnRows = std::to_array<form::HandlerRow<W>>({
      {kCreationModes[0].option, Event::Click, &W::chooseCreationMode<0>},
      {kCreationModes[1].option, Event::Click, &W::chooseCreationMode<1>},
      {kCreationModes[2].option, Event::Click, &W::chooseCreationMode<2>},
      {kCreationModes[3].option, Event::Click, &W::chooseCreationMode<3>},
      {kFlagsAddButton, Event::Click, &W::addFlags},
      {kCategories[0].button, Event::Click, &W::categoryClick<0>},
      {kCategories[1].button, Event::Click, &W::categoryClick<1>},
      {kCategories[2].button, Event::Click, &W::categoryClick<2>},
      {kCategories[3].button, Event::Click, &W::categoryClick<3>},
      {kCountBox, Event::MouseMove, &W::countBoxMove},
      {kInsertCommandButton, Event::Click, &W::insertCommand},
      {kMissionAddButton, Event::Click, &W::addMission},
      {kNumericEntries[0].button, Event::Click, &W::numericClick<0>},
      {kNumericEntries[1].button, Event::Click, &W::numericClick<1>},
      {kNumericEntries[2].button, Event::Click, &W::numericClick<2>},
      {kNumericEntries[3].button, Event::Click, &W::numericClick<3>},
      {kNumericEntries[4].button, Event::Click, &W::numericClick<4>},
      // The third and fourth parameter share one box, so one handler arms both.
      {kNumericEntries[0].box, Event::MouseMove, &W::numericBoxMove<0>},
      {kNumericEntries[2].box, Event::MouseMove, &W::numericBoxMove<2>},
      {kNumericEntries[3].box, Event::MouseMove, &W::numericBoxMove<3>},
      {kNumericEntries[4].box, Event::MouseMove, &W::numericBoxMove<4>},
  });
  // The head's rows first (opening/editor_model.h).
  static constexpr auto kHandlers = form::joinRows(headHandlers(), kOwnRows);
  // The joined array has to be static, since the span is just a pointer and a length into it.
  return kHandlers;
}

}  // namespace team
