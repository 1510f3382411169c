// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
#include "layout/accessible_names.h"

#include <array>

namespace layout {

namespace {

constexpr AccessibleName by(std::string_view control, std::string_view labelledBy,
                            std::string_view detail = {}) {
  return {.control = control, .labelledBy = labelledBy, .detail = detail};
}
constexpr AccessibleName named(std::string_view control, std::string_view name,
                               std::string_view description = {}) {
  return {.control = control, .name = name, .description = description};
}
constexpr AccessibleName described(std::string_view control, std::string_view description) {
  return {.control = control, .description = description};
}
constexpr AccessibleName decoration(std::string_view control) {
  return {.control = control, .decoration = true};
}

// The parameter pickers share one place; each is named by the label of its parameter, which is
// shown with it, and by what it picks.
constexpr auto kTrigger = std::to_array<AccessibleName>({
    named("Image3", "Left corner picture"),
    named("Image1", "Banner picture"),
    named("Image2", "Right corner picture"),
    decoration("Text7"),
    decoration("Text6"),
    by("Text1", "Label1"),
    named("Text2", "Trigger line"),
    by("Combo1", "Add1"),
    by("Text8", "Label2"),
    by("Combo2", "Label3"),
    by("Combo3", "Label4"),
    by("Combo4", "Label5"),
    by("Combo5", "Label6"),
    named("Command3", "Insert event 1"),
    named("Command4", "Insert event 2"),
    named("Command6", "Insert action 1"),
    named("Command5", "Insert action 2"),
    named("Command7", "Add the parameter"),
    named("Text3", "Parameter 1 value"),
    named("Text4", "Parameter 2 value"),
    named("Text5", "Parameter 3 value"),
    by("Combo6", "Label7", "house"),
    by("Combo7", "Label7", "building"),
    by("Combo8", "Label7", "infantry"),
    by("Combo9", "Label7", "vehicle"),
    by("Combo10", "Label7", "aircraft"),
    by("Combo23", "Label7", "ship"),
    by("Combo11", "Label8", "house"),
    by("Combo12", "Label8", "building"),
    by("Combo13", "Label8", "infantry"),
    by("Combo14", "Label8", "vehicle"),
    by("Combo15", "Label8", "aircraft"),
    by("Combo22", "Label8", "ship"),
    by("Combo16", "Label9", "house"),
    by("Combo17", "Label9", "building"),
    by("Combo18", "Label9", "infantry"),
    by("Combo19", "Label9", "vehicle"),
    by("Combo20", "Label9", "aircraft"),
    by("Combo21", "Label9", "ship"),
    described("Command8",
              "Opens a typed value for parameter 1 of the event or action inserted last"),
    described("Command9",
              "Opens a typed value for parameter 2 of the event or action inserted last"),
    described("Command10",
              "Opens a typed value for parameter 3 of the event or action inserted last"),
});

constexpr auto kTeam = std::to_array<AccessibleName>({
    named("Image3", "Left corner picture"),
    named("Image1", "Banner picture"),
    named("Image2", "Right corner picture"),
    decoration("Text7"),
    decoration("Text6"),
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
    named("Command14", "Add the flags"),
    named("Command7", "Add the mission"),
    described("Command8", "Opens the box of parameter 3; press again to add the typed value"),
    described("Command9", "Opens the box of parameter 4; press again to add the typed value"),
    described("Command11",
              "Opens the box of the most on the field; press again to add the typed value"),
    described("Command12", "Opens the box of the waypoint; press again to add the typed value"),
    described("Command13",
              "Opens the box of the trigger number; press again to add the typed value"),
    described("Command4",
              "Opens the infantry list and the count box; press again to add the typed count"),
    described("Command5",
              "Opens the vehicle list and the count box; press again to add the typed count"),
    described("Command10",
              "Opens the plane list and the count box; press again to add the typed count"),
    described("Command6",
              "Opens the ship list and the count box; press again to add the typed count"),
    described("Command3", "Opens what the mission picked in its list takes"),
});

}  // namespace

std::span<const AccessibleName> accessibleNamesFor(std::string_view window) {
  if (window == "trigger") return kTrigger;
  if (window == "team") return kTeam;
  return {};
}

const AccessibleName* accessibleNameOf(std::string_view window, std::string_view control) {
  for (const AccessibleName& entry : accessibleNamesFor(window))
    if (entry.control == control) return &entry;
  return nullptr;
}

std::string nameFromCaption(std::string_view caption) {
  while (!caption.empty() && (caption.back() == ' ' || caption.back() == ':'))
    caption.remove_suffix(1);
  return std::string(caption);
}

std::string_view windowDescription(std::string_view window) {
  if (window == "trigger") return "Trigger editor: composes one [Trigs] line";
  if (window == "team") return "Team editor: composes one [TeamTypes] line";
  if (window == "launcher") return "Launcher: opens the trigger editor and the team editor";
  return {};
}

}  // namespace layout
