// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
#include "ui/caption_button.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace ui {

void CaptionButton::paintEvent(QPaintEvent* event) {
  const int margin = 4;
  if (fontMetrics().horizontalAdvance(text()) <= width() - 2 * margin) {
    QPushButton::paintEvent(event);
    return;
  }
  QStylePainter painter(this);
  QStyleOptionButton option;
  initStyleOption(&option);
  option.text.clear();
  painter.drawControl(QStyle::CE_PushButton, option);
  painter.setPen(
      palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
  painter.drawText(rect().adjusted(margin, 0, -margin, 0), Qt::AlignCenter | Qt::TextWordWrap,
                   text());
}

}  // namespace ui
