// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
// Which member function handles which (control, event) of the team window.

#include <array>

#include "form/handler_table.h"
#include "team/team_window.h"

namespace team {

namespace {

using form::Event;
using Row = form::HandlerRow<TeamWindow>;

// Ties control names and events to member functions in one constant table, which both the query
// and the dispatch below search, so the two work from the same rows. Names are plain strings: a
// misspelt one still compiles but matches no control. Text3 needs just one MouseMove row although
// two numeric entries share it, since armNumericEntries goes by the box and arms the entry that is
// in the kShown state.
constexpr std::array<Row, 26> kHandlers = {{
    {"Command1", Event::Click, &TeamWindow::newNameClick},
    {"Add1", Event::Click, &TeamWindow::countryAppliedClick},
    {"Command2", Event::Click, &TeamWindow::clearTeamClick},
    {"Text6", Event::MouseMove, &TeamWindow::rightStripMove},
    {"Text7", Event::MouseMove, &TeamWindow::leftStripMove},
    {"Option1", Event::Click, &TeamWindow::basicCreationClick},
    {"Option2", Event::Click, &TeamWindow::createInstantClick},
    {"Option3", Event::Click, &TeamWindow::reinforceClick},
    {"Option4", Event::Click, &TeamWindow::reinforceInstantClick},
    {"Command14", Event::Click, &TeamWindow::flagsAddClick},
    {"Command4", Event::Click, &TeamWindow::infantryClick},
    {"Command5", Event::Click, &TeamWindow::vehiclesClick},
    {"Command6", Event::Click, &TeamWindow::shipsClick},
    {"Command10", Event::Click, &TeamWindow::planesClick},
    {"Text8", Event::MouseMove, &TeamWindow::countBoxMove},
    {"Command3", Event::Click, &TeamWindow::insertCommandClick},
    {"Command7", Event::Click, &TeamWindow::missionAddClick},
    {"Command8", Event::Click, &TeamWindow::thirdParameterClick},
    {"Command9", Event::Click, &TeamWindow::fourthParameterClick},
    {"Command11", Event::Click, &TeamWindow::maxOnFieldClick},
    {"Command12", Event::Click, &TeamWindow::waypointClick},
    {"Command13", Event::Click, &TeamWindow::triggerNumberClick},
    {"Text3", Event::MouseMove, &TeamWindow::parameterBoxMove},
    {"Text10", Event::MouseMove, &TeamWindow::maxOnFieldBoxMove},
    {"Text11", Event::MouseMove, &TeamWindow::waypointBoxMove},
    {"Text12", Event::MouseMove, &TeamWindow::triggerNumberBoxMove},
}};

}  // namespace

// Looks the row up without running it, so asking changes nothing in the window.
bool TeamWindow::hasHandler(std::string_view control, form::Event event) const {
  return form::findHandler<TeamWindow>(kHandlers, control, event) != nullptr;
}

// The rows hold member pointers and no object, so the window is passed along for the handler to
// run on.
bool TeamWindow::handle(std::string_view control, form::Event event) {
  return form::runHandler<TeamWindow>(*this, kHandlers, control, event);
}

}  // namespace team
