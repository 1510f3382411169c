// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
#pragma once
// Which parameter each event and action takes, and from which picker: the editor's column of
// the rows in game/trigger_rules.h. Row n belongs to event or action number n; a row with
// parameter 0 takes none. The picker shown is always the one the
// recorded kind names (pickerFor), so the visible picker is the one "Add" reads.

#include <array>
#include <string_view>

#include "line/trigger_lists.h"
#include "line/trigger_pickers.h"

namespace trigger {

// Both event slots alike.
extern const std::array<ParameterEntry, kEventNames.size()> kEventParameters;
// Both action slots alike.
extern const std::array<ParameterEntry, kActionNames.size()> kActionParameters;

// The entry for row `row` of an event (event == true) or action list; none for -1 or a row
// past the end.
ParameterEntry parameterEntry(bool event, int row);

}  // namespace trigger
