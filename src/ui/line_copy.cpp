// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
#include "ui/line_copy.h"

#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>

namespace ui {

bool copiesTheLine(const QObject* control, const QEvent* event) {
  if (event->type() != QEvent::KeyPress) return false;
  // The cast holds only because every event but a key press has already been turned away.
  if (!static_cast<const QKeyEvent*>(event)->matches(QKeySequence::Copy)) return false;
  const auto* edit = qobject_cast<const QLineEdit*>(control);
  // A combo box that is not editable has no line edit, so it ends up null here, like a button, and
  // copies the line.
  if (const auto* combo = qobject_cast<const QComboBox*>(control)) edit = combo->lineEdit();
  return edit == nullptr || !edit->hasSelectedText();
}

// An empty box still replaces what the clipboard held.
void copyLine(const QLineEdit& lineBox) {
  QGuiApplication::clipboard()->setText(lineBox.text());
}

}  // namespace ui
