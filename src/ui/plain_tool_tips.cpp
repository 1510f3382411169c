// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
#include "ui/plain_tool_tips.h"

#include <QHelpEvent>
#include <QToolTip>
#include <QWidget>

namespace ui {

QString richTextShowing(const QString& plain) {
  return QStringLiteral("<p style=\"white-space:pre\">") + plain.toHtmlEscaped() +
         QStringLiteral("</p>");
}

bool PlainToolTips::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::ToolTip) return QObject::eventFilter(watched, event);
  auto* widget = qobject_cast<QWidget*>(watched);
  if (widget == nullptr || widget->toolTip().isEmpty()) return QObject::eventFilter(watched, event);
  // What QWidget::event() does with a tooltip, with the text escaped.
  QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(),
                     richTextShowing(widget->toolTip()), widget, QRect(),
                     widget->toolTipDuration());
  return true;
}

}  // namespace ui
