// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
#include <array>

#include "layout/layout.h"

namespace layout {

namespace {

// Holds the launcher window's table and the lookups that serve all three windows. A caller gets a
// window's layout by id from layoutFor, then passes it to rowFor to find one control by name. Both
// return pointers into constant tables that last as long as the program, so nobody frees them. The
// array's size is written out: a fifth row needs a new count, and a count too high would leave
// rows with empty names.
constexpr std::array<ControlLayout, 4> kControls = {{
    {.name = "Label1",
     .left = 720,
     .top = 120,
     .width = 2295,
     .height = 375,
     .font = Font::LargeBold,
     .foreground = kRed},
    {.name = "Label2",
     .left = 120,
     .top = 1320,
     .width = 2535,
     .height = 375,
     .font = Font::LargeBold,
     .foreground = kRed},
    {.name = "Command1",
     .left = 240,
     .top = 600,
     .width = 1335,
     .height = 615,
     .font = Font::Window,
     .foreground = std::nullopt,
     .background = std::nullopt},
    {.name = "Command2",
     .left = 1920,
     .top = 600,
     .width = 1335,
     .height = 615,
     .font = Font::Window,
     .foreground = std::nullopt,
     .background = std::nullopt},
}};

// The two labels take no part in tabbing.
constexpr std::array<std::string_view, 2> kTabOrder = {"Command1", "Command2"};

}  // namespace

const WindowLayout kLauncherLayout{.id = "launcher", .controls = kControls, .tabOrder = kTabOrder};

// Ids match exactly, case included. A new window must join this list, or its id gives nullptr.
const WindowLayout* layoutFor(std::string_view id) {
  for (const WindowLayout* layout : {&kLauncherLayout, &kTriggerLayout, &kTeamLayout})
    if (layout->id == id) return layout;
  return nullptr;
}

// The first match wins, so a repeated name would hide the later row.
const ControlLayout* rowFor(const WindowLayout& layout, std::string_view control) {
  for (const ControlLayout& row : layout.controls)
    if (row.name == control) return &row;
  return nullptr;
}

}  // namespace layout
