// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
#include "ui/caption_button.h"

#include <QStyleOptionButton>
#include <QStylePainter>

#include "ui/button_faces.h"
#include "ui/light_controls_style.h"

namespace ui {

void CaptionButton::paintEvent(QPaintEvent* /*event*/) {
  // As QPushButton paints itself (the style's CE_PushButton: face, caption, focus frame), with
  // the face from the shared ones.
  QStylePainter painter(this);
  QStyleOptionButton option;
  initStyleOption(&option);
  const int margin = 4;
  const bool fits = fontMetrics().horizontalAdvance(text()) <= width() - 2 * margin;
  if (!fits) option.text.clear();
  drawButtonFace(painter, option, this);
  QStyleOptionButton caption = option;
  caption.rect = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
  painter.drawControl(QStyle::CE_PushButtonLabel, caption);
  if (option.state & QStyle::State_HasFocus) {
    // The bright frame of the other focused controls; the style's own is a faint tint.
    painter.setPen(QColor(kFocusColour));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect().adjusted(1, 1, -2, -2));
  }
  if (fits) return;
  painter.setPen(
      palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
  painter.drawText(rect().adjusted(margin, 0, -margin, 0), Qt::AlignCenter | Qt::TextWordWrap,
                   text());
}

}  // namespace ui
