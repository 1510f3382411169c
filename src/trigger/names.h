// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
#pragma once
// The names of the trigger window's controls that its handlers reach, declared once. The
// pickers and the insert rows are named by their own tables (pickers.h), the control modes by
// theirs (control_modes.h).

#include <string_view>

#include "opening/editor_head.h"

namespace trigger {

// The head both editors share: kNameBox, kNameLabel, kLineBox, kGameCheck, kHouseBox,
// kNewNameButton, kCountryButton, kClearButton and the banner's (opening/editor_head.h).
using namespace opening::head;
inline constexpr std::string_view kRepeatBox = "Text8";
inline constexpr std::string_view kRepeatButton = "Command11";
inline constexpr std::string_view kAddButton = "Command7";

}  // namespace trigger
