// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
#include "team/controls.h"

#include <string>

#include "game/check_strip.h"
#include "line/contact.h"

namespace team {

namespace {
using form::Kind;
// Named values for the trailing flags of a control's row, so that the table below reads without
// bare booleans. The flags go by position: a locked box has to spell out kShown first to reach the
// lock. team/record.h declares another kShown in this namespace, an int state, so including it
// here would make the name ambiguous.
constexpr bool kHidden = false;
constexpr bool kShown = true;
constexpr bool kLocked = true;
}  // namespace

// Other code reaches these controls by name, through team/names.h and the handler table, so a
// rename has to be made there too. The design text does not identify a control: Combo18 to Combo21
// share "Combo6". The three flag boxes must start hidden here, because hideEntryControls, which
// the Load calls, leaves them alone and addFlags takes a visible "rep" to mean that a creation
// mode was chosen. A new row also needs the array size raised here and in the header.
const std::array<form::ControlSpec, 55> kControls = {{
    {"Image1", Kind::Image},
    {"Image2", Kind::Image},
    {"Image3", Kind::Image},
    {"Text7", Kind::TextBox, "Text6", kShown, kLocked},
    {"Text6", Kind::TextBox, "Text6", kShown, kLocked},
    {"Shape4", Kind::Shape},
    {"Command1", Kind::Button, "New Name"},
    {"Label1", Kind::Label, "Team Name:"},
    {"Text1", Kind::TextBox, "Text1"},
    {"Add1", Kind::Button, "Country Applied"},
    {"Combo1", Kind::Combo, "Combo1"},
    {"Shape1", Kind::Shape},
    {"Text2", Kind::TextBox, "Text2"},
    // What the game will read of the line, below all else.
    {"GameCheck", Kind::Label, game::kNoLineStrip},
    {"Shape3", Kind::Shape},
    {"Command4", Kind::Button, "Infantery"},
    {"Command5", Kind::Button, "Vehicles"},
    {"Command10", Kind::Button, "Planes"},
    {"Command6", Kind::Button, "Ships"},
    {"Combo18", Kind::Combo, "Combo6"},
    {"Combo19", Kind::Combo, "Combo6"},
    {"Combo20", Kind::Combo, "Combo6"},
    {"Combo21", Kind::Combo, "Combo6"},
    {"Label2", Kind::Label, "How many units !"},
    {"Text8", Kind::TextBox, "Text8"},
    {"Shape6", Kind::Shape},
    {"Option1", Kind::Option, "Basic Team Creation"},
    {"Option2", Kind::Option, "Create instant"},
    {"Option3", Kind::Option, "Reinforce team if damaged"},
    {"Option4", Kind::Option, "Reinforce and instant create"},
    {"rep", Kind::Check, "Evade other units", kHidden},
    {"Check1", Kind::Check, "Passive team", kHidden},
    {"Check2", Kind::Check, "Autocreate team", kHidden},
    {"Command14", Kind::Button, "Add"},
    {"Shape5", Kind::Shape},
    {"Command8", Kind::Button, "3. Parameter"},
    {"Text4", Kind::TextBox, "The 3. parameter is not known yet", kShown, kLocked},
    {"Command9", Kind::Button, "4. Parameter"},
    {"Text5", Kind::TextBox, "The 4. parameter is not known yet", kShown, kLocked},
    {"Text3", Kind::TextBox, "Text3"},
    {"Shape7", Kind::Shape},
    {"Command3", Kind::Button, "Insert Command"},
    {"Command7", Kind::Button, "Add"},
    {"Combo24", Kind::Combo, "Combo24"},
    {"Combo2", Kind::Combo, "Combo2"},
    {"Text9", Kind::TextBox, "Text9"},
    {"Shape9", Kind::Shape},
    {"Command11", Kind::Button, "Max. On field"},
    {"Text10", Kind::TextBox, "Text10"},
    {"Command12", Kind::Button, "Appear at waypoint"},
    {"Text11", Kind::TextBox, "Text11"},
    {"Command13", Kind::Button, "Trigger nr."},
    {"Text12", Kind::TextBox, "Text12"},
    {"Shape8", Kind::Shape},
    {"Command2", Kind::Button, "Clear team"},
}};

// The address is made a std::string first because two literals, or a literal and a string_view,
// cannot be joined with +.
std::string windowCaption() {
  return "Ver 1.2 of Korvane " + std::string(line::kContactAddress) +
         " Please write if you find any bugs !";
}

}  // namespace team
