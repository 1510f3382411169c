// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
#pragma once
// An editable combo box without a completer, built without the work that
// QComboBox::setEditable() does for nothing here.

#include <QComboBox>

namespace ui {

// setEditable(true) builds the popup list at once and a completer over the rows, which the
// binding drops right away. Given its edit part directly, the combo builds the list when it is
// first needed, in the state it ends in, and a borrowed completer keeps it from making its own.
QComboBox* newEditableCombo(QWidget* parent);

}  // namespace ui
