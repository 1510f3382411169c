// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
#pragma once
// What screen readers and UI automation call the controls that carry no caption of their own:
// a box or list is named by the caption of the label or button beside it, and the few that
// have no captioned neighbour get a name here. Controls with a caption (buttons, labels, option
// buttons, check boxes) are named by it and need no row.

#include <span>
#include <string_view>

namespace layout {

struct AccessibleName {
  std::string_view control = {};
  std::string_view labelledBy = {};  // the label or button whose caption names the control
  std::string_view name = {};        // otherwise, a name of its own
};

// The rows of a window by its layout id; empty for an unknown id.
std::span<const AccessibleName> accessibleNamesFor(std::string_view window);

}  // namespace layout
