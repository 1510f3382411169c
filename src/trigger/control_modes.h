// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
#pragma once
// The seven control modes: the event and action control they write and the insert rows they
// show (entry slots 1..4, in the order the rows appear).

#include <array>
#include <string_view>

namespace trigger {

struct ControlMode {
  std::string_view option;
  std::string_view eventControl;   // cell 5
  std::string_view actionControl;  // cell 6
  std::array<bool, 4> rows;        // first event, second event, first action, second action
};

// Element n - 1 belongs to OptionN.
inline constexpr std::array<ControlMode, 7> kControlModes = {{
    {"Option1", ",0", ",0", {true, false, true, false}},
    {"Option2", ",0", ",1", {true, false, true, true}},
    {"Option3", ",1", ",0", {true, true, true, false}},
    {"Option4", ",3", ",0", {true, true, true, true}},
    {"Option5", ",2", ",1", {true, true, true, true}},
    {"Option6", ",2", ",0", {true, true, true, false}},
    {"Option7", ",1", ",1", {true, true, true, true}},
}};

}  // namespace trigger
