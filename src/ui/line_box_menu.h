// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
#pragma once
// The line box's context menu: a text box's own entries, then the line's entries beneath
// them, each a caption and what it does.

#include <QString>
#include <functional>
#include <span>

class QMenu;

namespace ui {

struct LineBoxEntry {
  QString caption;
  std::function<void()> run;
};

// Shows the menu at `globalPos` until the user picks an entry or leaves it.
void addLineBoxEntries(QMenu& menu, std::span<const LineBoxEntry> entries);

}  // namespace ui
