// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
#include "ui/elided_label.h"

#include <QPainter>
#include <QStyle>

namespace ui {

// Measures the text against the contents width: a text that fits, even exactly, is left to QLabel,
// and a wider one is cut for this paint alone and drawn by the style with the label's alignment,
// palette and enabled state.
void ElidedLabel::paintEvent(QPaintEvent* event) {
  const QRect area = contentsRect();
  const QString whole = text();
  if (fontMetrics().horizontalAdvance(whole) <= area.width()) {
    QLabel::paintEvent(event);
    return;
  }
  QPainter painter(this);
  const QString shown = fontMetrics().elidedText(whole, Qt::ElideRight, area.width());
  style()->drawItemText(&painter, area, static_cast<int>(alignment()), palette(), isEnabled(),
                        shown, foregroundRole());
}

}  // namespace ui
