// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
#include "ui/line_box_menu.h"

#include <QLineEdit>
#include <QMenu>
#include <memory>

namespace ui {

void showLineBoxMenu(QLineEdit& lineBox, const QPoint& globalPos,
                     std::span<const LineBoxEntry> entries) {
  const std::unique_ptr<QMenu> menu(lineBox.createStandardContextMenu());
  menu->addSeparator();
  for (const LineBoxEntry& entry : entries) menu->addAction(entry.caption, entry.run);
  menu->exec(globalPos);
}

}  // namespace ui
