// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
#pragma once
// The models' inner state, for the event-script driver and the tests only: the program never
// links this library, so nothing it does can come to depend on a window's variables.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "form/window_model.h"

namespace team {
class TeamWindow;
}

namespace inspection {

// A window variable by name, all its elements in order; nothing for an unknown name or a window
// that has no variables.
std::optional<std::vector<long>> variable(const form::WindowModel& model, std::string_view name);

// The composition line's cell count and cell `index` (1-based); 0 cells for a window without.
int cellCount(const form::WindowModel& model);
std::string cell(const form::WindowModel& model, int index);

// Hides every entry input of the team window; changes no variable and no cell.
void hideEntryControls(team::TeamWindow& window);

// The models befriend this to hand out what they keep private.
struct Access;

}  // namespace inspection
