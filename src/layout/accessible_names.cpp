// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
#include "layout/accessible_names.h"

#include <array>

namespace layout {

namespace {

constexpr AccessibleName by(std::string_view control, std::string_view labelledBy) {
  return {.control = control, .labelledBy = labelledBy};
}
constexpr AccessibleName named(std::string_view control, std::string_view name) {
  return {.control = control, .name = name};
}

// The parameter pickers share one place; each is named by the label of its parameter, which is
// shown with it.
constexpr auto kTrigger = std::to_array<AccessibleName>({
    named("Image3", "Left corner picture"),
    named("Image1", "Banner picture"),
    named("Image2", "Right corner picture"),
    named("Text7", "Left hover strip"),
    named("Text6", "Right hover strip"),
    named("Shape1", "Name row"),
    named("Shape2", "Trigger line backdrop"),
    named("Shape3", "House row"),
    named("Shape5", "Repeat row"),
    named("Shape4", "Control modes"),
    named("Shape6", "Clear"),
    named("Shape9", "Insert rows"),
    named("Shape7", "Parameters"),
    by("Text1", "Label1"),
    named("Text2", "Trigger line"),
    by("Combo1", "Add1"),
    by("Text8", "Label2"),
    by("Combo2", "Label3"),
    by("Combo3", "Label4"),
    by("Combo4", "Label5"),
    by("Combo5", "Label6"),
    by("Text3", "Label7"),
    by("Combo6", "Label7"),
    by("Combo7", "Label7"),
    by("Combo8", "Label7"),
    by("Combo9", "Label7"),
    by("Combo10", "Label7"),
    by("Combo23", "Label7"),
    by("Text4", "Label8"),
    by("Combo11", "Label8"),
    by("Combo12", "Label8"),
    by("Combo13", "Label8"),
    by("Combo14", "Label8"),
    by("Combo15", "Label8"),
    by("Combo22", "Label8"),
    by("Text5", "Label9"),
    by("Combo16", "Label9"),
    by("Combo17", "Label9"),
    by("Combo18", "Label9"),
    by("Combo19", "Label9"),
    by("Combo20", "Label9"),
    by("Combo21", "Label9"),
});

constexpr auto kTeam = std::to_array<AccessibleName>({
    named("Image3", "Left corner picture"),
    named("Image1", "Banner picture"),
    named("Image2", "Right corner picture"),
    named("Text7", "Left hover strip"),
    named("Text6", "Right hover strip"),
    named("Shape4", "Name and house"),
    named("Shape1", "Team line backdrop"),
    named("Shape3", "Unit classes"),
    named("Shape6", "Creation mode"),
    named("Shape5", "Parameters"),
    named("Shape7", "Missions"),
    named("Shape9", "Team numbers"),
    named("Shape8", "Clear"),
    by("Text1", "Label1"),
    by("Combo1", "Add1"),
    named("Text2", "Team line"),
    by("Combo18", "Command4"),
    by("Combo19", "Command5"),
    by("Combo20", "Command10"),
    by("Combo21", "Command6"),
    by("Text8", "Label2"),
    by("Text4", "Command8"),
    by("Text5", "Command9"),
    // The third and the fourth parameter share this box.
    named("Text3", "Parameter value"),
    by("Combo24", "Command3"),
    named("Combo2", "Mission target"),
    named("Text9", "Mission argument"),
    by("Text10", "Command11"),
    by("Text11", "Command12"),
    by("Text12", "Command13"),
});

}  // namespace

std::span<const AccessibleName> accessibleNamesFor(std::string_view window) {
  if (window == "trigger") return kTrigger;
  if (window == "team") return kTeam;
  return {};
}

}  // namespace layout
