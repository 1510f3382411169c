// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
#include "trigger/handlers.h"

#include <array>

namespace trigger {

namespace {

using form::Event;
using W = TriggerWindow;

// The insert numbers are entry slots, not button numbers: Command6 inserts slot 3, the first
// action, and Command5 slot 4, the second. The combo boxes have no rows because a choice in them
// does nothing by itself; insert() and add() read the selected row when their button is clicked.
constexpr auto kHandlers = std::to_array<form::HandlerRow<W>>({
    {"Command1", Event::Click, &W::newName},
    {"Add1", Event::Click, &W::countryApplied},
    {"Command11", Event::Click, &W::repeat},
    {"Command2", Event::Click, &W::clearTrigger},
    {"Option1", Event::Click, &W::optionClick<1>},
    {"Option2", Event::Click, &W::optionClick<2>},
    {"Option3", Event::Click, &W::optionClick<3>},
    {"Option4", Event::Click, &W::optionClick<4>},
    {"Option5", Event::Click, &W::optionClick<5>},
    {"Option6", Event::Click, &W::optionClick<6>},
    {"Option7", Event::Click, &W::optionClick<7>},
    {"Command3", Event::Click, &W::insertClick<1>},
    {"Command4", Event::Click, &W::insertClick<2>},
    {"Command6", Event::Click, &W::insertClick<3>},
    {"Command5", Event::Click, &W::insertClick<4>},
    {"Command7", Event::Click, &W::add},
    {"Command8", Event::Click, &W::parameterButtonClick<1>},
    {"Command9", Event::Click, &W::parameterButtonClick<2>},
    {"Command10", Event::Click, &W::parameterButtonClick<3>},
    {"Text6", Event::MouseMove, &W::rightStripMove},
    {"Text7", Event::MouseMove, &W::leftStripMove},
});

}  // namespace

// Returns a view of the constant array above, not a copy, so it costs nothing to call and stays
// valid.
std::span<const form::HandlerRow<TriggerWindow>> handlerTable() {
  return kHandlers;
}

}  // namespace trigger
