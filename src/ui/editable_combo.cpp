// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
#include "ui/editable_combo.h"

#include <QApplication>
#include <QCompleter>
#include <QLineEdit>
#include <QPointer>

namespace ui {

QComboBox* newEditableCombo(QWidget* parent) {
  auto* combo = new QComboBox(parent);
  auto* edit = new QLineEdit(combo);
  // One for all combos, lent for a moment; it goes with the application.
  static QPointer<QCompleter> borrowed;
  if (borrowed == nullptr) borrowed = new QCompleter(qApp);
  edit->setCompleter(borrowed);
  combo->setLineEdit(edit);
  combo->setCompleter(nullptr);
  return combo;
}

}  // namespace ui
