// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
#pragma once
// The display steps that end every handler: assemble the line from the cells, show it in the
// line box Text2 and give the line box the keyboard focus.

#include <string>
#include <string_view>

#include "form/window.h"
#include "line/cells.h"

namespace line {

inline constexpr std::string_view kLineBox = "Text2";
// What the game will read of the line shown, below all else in both editors.
inline constexpr std::string_view kCheckStrip = "GameCheck";
inline constexpr const char* kUnusedCell = ",0";

// The trigger line: all of its cells, always.
void showTriggerLine(form::Window& window, const Cells& cells, std::string& lineText);

// The highest cell that is not ",0" (0 when every cell is).
int lastUsedCell(const Cells& cells);

}  // namespace line
