// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
#pragma once
// What screen readers and UI automation are told about the controls. A box or list carries no
// caption of its own and is named by the caption of the label or button beside it, in the
// window's words (a trailing colon dropped), or by a name of its own. A button whose caption
// does not say what it acts on ("Insert", "Add") gets a name that does; the captions on screen
// stay as they are. Decoration that no one can see (the hover strips) stays out of the tree, as
// the frames do. Controls with a telling caption need no row.

#include <span>
#include <string>
#include <string_view>

namespace layout {

struct AccessibleName {
  std::string_view control = {};
  std::string_view labelledBy = {};  // the label or button whose caption names the control
  std::string_view detail = {};      // words after that caption: "house" in "Paremeter 2 house"
  std::string_view name = {};        // otherwise, a name of its own
  std::string_view description = {};
  bool decoration = false;  // out of the accessible tree: the user cannot see it
};

// The rows of a window by its layout id; empty for an unknown id.
std::span<const AccessibleName> accessibleNamesFor(std::string_view window);

// The row of one control; nullptr when it has none.
const AccessibleName* accessibleNameOf(std::string_view window, std::string_view control);

// A caption as a name: "1. Triggered By :" names its list "1. Triggered By".
std::string nameFromCaption(std::string_view caption);

// What a window is, for its accessible description: "Trigger editor: composes one [Trigs] line".
std::string_view windowDescription(std::string_view window);

}  // namespace layout
