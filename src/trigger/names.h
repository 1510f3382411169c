// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
#pragma once
// The names of the trigger window's controls that its handlers reach, declared once. The
// pickers and the insert rows are named by their own tables (pickers.h), the control modes by
// theirs (control_modes.h).

#include <string_view>

#include "line/display.h"

namespace trigger {

inline constexpr std::string_view kNameBox = "Text1";
// Both editors show their line in the box the display steps write.
using line::kLineBox;
// What the game will read of the line (game/check_strip.h), below all else.
inline constexpr std::string_view kGameCheck = line::kCheckStrip;
inline constexpr std::string_view kRepeatBox = "Text8";
inline constexpr std::string_view kHouseBox = "Combo1";
inline constexpr std::string_view kNewNameButton = "Command1";
inline constexpr std::string_view kCountryButton = "Add1";
inline constexpr std::string_view kRepeatButton = "Command11";
inline constexpr std::string_view kClearButton = "Command2";
inline constexpr std::string_view kAddButton = "Command7";

}  // namespace trigger
