// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
#include "layout/accessible_names.h"

#include <algorithm>
#include <array>

#include "line/banner_pictures.h"
#include "line/trigger_pickers.h"
#include "opening/editor_head.h"
#include "team/names.h"
#include "team/unit_codes.h"
#include "trigger/names.h"

namespace layout {

namespace {

// Builds one constant table per editor window at compile time, telling how its controls are
// announced, and answers lookups in it by window and control name. Small makers fill the rows,
// joined() strings shared and own rows into one array, and accessibleNamesFor() hands out a view
// of it that accessibleNameOf() scans from the front. A control listed twice would therefore
// answer with its first row alone. The tables have static storage, so the returned spans and
// pointers stay valid throughout the run.
constexpr AccessibleName by(std::string_view control, std::string_view labelledBy,
                            std::string_view detail = {}) {
  return {.control = control, .labelledBy = labelledBy, .detail = detail};
}
constexpr AccessibleName named(std::string_view control, std::string_view name,
                               std::string_view description = {}) {
  return {.control = control, .name = name, .description = description};
}
// Sets neither a name nor a labelling control. The same button can still label another row: each
// category button of the team table labels its combo through by() and has its own description
// here.
constexpr AccessibleName described(std::string_view control, std::string_view description) {
  return {.control = control, .description = description};
}
constexpr AccessibleName decoration(std::string_view control) {
  return {.control = control, .decoration = true};
}

// Both editors' banner and head (opening/editor_head.h), each editor naming its line.
constexpr std::array<AccessibleName, 5> kBanner = {{
    named(line::kLeftCornerImage, "Left corner picture"),
    named(line::kBannerImage, "Banner picture"),
    named(line::kRightCornerImage, "Right corner picture"),
    decoration(line::kLeftStrip),
    decoration(line::kRightStrip),
}};
// Kept apart from kBanner so that each table can place them: the trigger table puts its line box
// between the two, the team table does not.
constexpr AccessibleName kNameRow = by(opening::kNameBox, opening::kNameLabel);
constexpr AccessibleName kHouseRow = by(opening::kHouseBox, opening::kCountryButton);

// The length of each part is deduced from its type, so the result is exactly as long as the parts
// together and no total needs upkeep. At least one part is required, as a fold over + has no value
// for an empty pack.
template <std::size_t... N>
constexpr auto joined(const std::array<AccessibleName, N>&... parts) {
  std::array<AccessibleName, (N + ...)> all{};
  // The next free row. The comma fold runs left to right, copying a part before moving on by its
  // length: in kTrigger the 5 banner rows fill 0 to 4, the 13 rows after them start at 5 and the
  // pickers at 18.
  std::size_t at = 0;
  ((std::copy(parts.begin(), parts.end(), all.begin() + static_cast<std::ptrdiff_t>(at)), at += N),
   ...);
  return all;
}

// The parameter pickers share one place; each is named by the label of its parameter, which is
// shown with it, and by what it picks: the rows of the picker grid after the typed boxes.
constexpr std::array<std::string_view, trigger::kPickerKinds - 1> kPicks = {
    "house", "building", "infantry", "vehicle", "aircraft", "ship"};
// Indexed by parameter. More texts than kParameterCount would not compile, but fewer would leave
// empty names without an error.
constexpr std::array<std::string_view, trigger::kParameterCount> kTypedValues = {
    "Parameter 1 value", "Parameter 2 value", "Parameter 3 value"};

// The array has room for kPickerKinds rows per parameter, and the loops fill one per grid row, so
// the grid must have kPickerKinds rows. With fewer, blank entries would stay at the end; with
// more, the write past the end would stop compilation.
constexpr auto kPickerNames = [] {
  constexpr std::size_t kParameters = trigger::kParameterCount;
  std::array<AccessibleName, kParameters * trigger::kPickerKinds> rows{};
  std::size_t at = 0;
  for (std::size_t p = 0; p < kParameters; ++p)
    rows[at++] = named(trigger::kPickerGrid[0][p], kTypedValues[p]);
  // Grid row 0, the typed boxes, is done above, so kinds start at 1 and kPicks is read one lower:
  // kind 1 takes "house", kind 3 "infantry". All kinds of one parameter come before the next
  // parameter.
  for (std::size_t p = 0; p < kParameters; ++p)
    for (std::size_t kind = 1; kind < trigger::kPickerGrid.size(); ++kind)
      rows[at++] =
          by(trigger::kPickerGrid[kind][p], trigger::kParameterLabels[p], kPicks[kind - 1]);
  return rows;
}();

// std::to_array counts the rows itself, so one can be added or removed without changing a size.
constexpr auto kTrigger = joined(
    kBanner,
    std::to_array<AccessibleName>({
        kNameRow,
        named(trigger::kLineBox, "Trigger line"),
        kHouseRow,
        by(trigger::kRepeatBox, "Label2"),
        by(trigger::kEntrySlots[0].combo, trigger::kEntrySlots[0].label),
        by(trigger::kEntrySlots[1].combo, trigger::kEntrySlots[1].label),
        by(trigger::kEntrySlots[2].combo, trigger::kEntrySlots[2].label),
        by(trigger::kEntrySlots[3].combo, trigger::kEntrySlots[3].label),
        named(trigger::kEntrySlots[0].insertButton, "Insert event 1"),
        named(trigger::kEntrySlots[1].insertButton, "Insert event 2"),
        named(trigger::kEntrySlots[2].insertButton, "Insert action 1"),
        named(trigger::kEntrySlots[3].insertButton, "Insert action 2"),
        named(trigger::kAddButton, "Add the parameter"),
    }),
    kPickerNames,
    std::to_array<AccessibleName>({
        described(trigger::kParameterButtons[0],
                  "Opens a typed value for parameter 1 of the event or action inserted last"),
        described(trigger::kParameterButtons[1],
                  "Opens a typed value for parameter 2 of the event or action inserted last"),
        described(trigger::kParameterButtons[2],
                  "Opens a typed value for parameter 3 of the event or action inserted last"),
    }));

// A box and the button that opens it are separate controls with a row each: the box takes its name
// from the button, and the button's own row says what pressing it does.
constexpr auto kTeam = joined(
    kBanner,
    std::to_array<AccessibleName>({
        kNameRow,
        kHouseRow,
        named(team::kLineBox, "Team line"),
        by(team::kCategories[0].combo, team::kCategories[0].button),
        by(team::kCategories[1].combo, team::kCategories[1].button),
        by(team::kCategories[2].combo, team::kCategories[2].button),
        by(team::kCategories[3].combo, team::kCategories[3].button),
        by(team::kCountBox, team::kCountLabel),
        by("Text4", "Command8"),
        by("Text5", "Command9"),
        // The third and the fourth parameter share this box.
        named(team::kNumericEntries[0].box, "Parameter value"),
        by(team::kMissionList, team::kInsertCommandButton),
        named(team::kTargetList, "Mission target"),
        named(team::kArgumentBox, "Mission argument"),
        by(team::kNumericEntries[2].box, team::kNumericEntries[2].button),
        by(team::kNumericEntries[3].box, team::kNumericEntries[3].button),
        by(team::kNumericEntries[4].box, team::kNumericEntries[4].button),
        named(team::kFlagsAddButton, "Add the flags"),
        named(team::kMissionAddButton, "Add the mission"),
        described(team::kNumericEntries[0].button,
                  "Opens the box of parameter 3; press again to add the typed value"),
        described(team::kNumericEntries[1].button,
                  "Opens the box of parameter 4; press again to add the typed value"),
        described(team::kNumericEntries[2].button,
                  "Opens the box of the most on the field; press again to add the typed value"),
        described(team::kNumericEntries[3].button,
                  "Opens the box of the waypoint; press again to add the typed value"),
        described(team::kNumericEntries[4].button,
                  "Opens the box of the trigger number; press again to add the typed value"),
        described(team::kCategories[0].button,
                  "Opens the infantry list and the count box; press again to add the typed count"),
        described(team::kCategories[1].button,
                  "Opens the vehicle list and the count box; press again to add the typed count"),
        described(team::kCategories[2].button,
                  "Opens the plane list and the count box; press again to add the typed count"),
        described(team::kCategories[3].button,
                  "Opens the ship list and the count box; press again to add the typed count"),
        described(team::kInsertCommandButton, "Opens what the mission picked in its list takes"),
    }));

}  // namespace

// Window names are matched exactly, case included. Any other name gives an empty span, "launcher"
// among them, so callers can loop over the result without a check.
std::span<const AccessibleName> accessibleNamesFor(std::string_view window) {
  if (window == "trigger") return kTrigger;
  if (window == "team") return kTeam;
  return {};
}

// Returns nullptr both for an unknown window, whose span is empty, and for a control without a
// row.
const AccessibleName* accessibleNameOf(std::string_view window, std::string_view control) {
  for (const AccessibleName& entry : accessibleNamesFor(window))
    if (entry.control == control) return &entry;
  return nullptr;
}

// Strips spaces and colons from the end in any mix, so "House : " becomes "House"; those at the
// front or in the middle stay. The emptiness test must come first, since back() on an empty view
// is undefined, and a caption of colons alone ends as an empty string.
std::string nameFromCaption(std::string_view caption) {
  while (!caption.empty() && (caption.back() == ' ' || caption.back() == ':'))
    caption.remove_suffix(1);
  return std::string(caption);
}

// Knows the launcher too, which has no table of control names. The views point at string literals
// and never expire; an unknown window gets an empty one.
std::string_view windowDescription(std::string_view window) {
  if (window == "trigger") return "Trigger editor: composes one [Trigs] line";
  if (window == "team") return "Team editor: composes one [TeamTypes] line";
  if (window == "launcher") return "Launcher: opens the trigger editor and the team editor";
  return {};
}

}  // namespace layout
