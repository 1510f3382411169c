// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
#include "ui/line_box_menu.h"

#include <QMenu>

namespace ui {

void addLineBoxEntries(QMenu& menu, std::span<const LineBoxEntry> entries) {
  menu.addSeparator();
  for (const LineBoxEntry& entry : entries) menu.addAction(entry.caption, entry.run);
}

}  // namespace ui
