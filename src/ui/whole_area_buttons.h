// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
#pragma once
// Option buttons and check boxes that take a click anywhere in their rectangle, the size the
// layout gives them. Qt's own answer only on the indicator and the caption text, so a click on
// the rest of the rectangle would move the focus away and change nothing, and the next "Add"
// would write the old mode's flags.

#include <QCheckBox>
#include <QRadioButton>

namespace ui {

class OptionButton : public QRadioButton {
 public:
  using QRadioButton::QRadioButton;

 protected:
  bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};

class CheckBox : public QCheckBox {
 public:
  using QCheckBox::QCheckBox;

 protected:
  bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};

}  // namespace ui
