// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
#pragma once

#include <string_view>

#include "line/unit_lists.h"

namespace game {

// The unit the game knows by this code among its infantry, vehicles, aircraft and vessels,
// matched ignoring case; nullptr when it knows none.
const line::Unit* findUnit(std::string_view code);

}  // namespace game
