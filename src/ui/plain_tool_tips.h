// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
#pragma once
// Tooltips shown as the plain text they hold. Qt shows a tooltip as rich text whenever its first
// line looks like markup, and a tooltip may quote what the user typed: "<b>7</b>" would show
// bold, and "<img src=...>" would make Qt open and decode that file (a FIFO hangs the program,
// /dev/zero eats its memory). A widget's toolTip() keeps the plain text, which is also what
// screen readers are given; only what is shown is escaped.

#include <QObject>
#include <QString>

namespace ui {

// The rich text that shows exactly `plain`, line breaks and spaces kept.
QString richTextShowing(const QString& plain);

// An event filter that shows the tooltip of each widget it is installed on as plain text.
class PlainToolTips : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace ui
