// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
#include "ui/shape_widget.h"

#include <QPainter>

namespace ui {

namespace {
QColor colour(layout::Rgb rgb) {
  return QColor(rgb.red, rgb.green, rgb.blue);
}
}  // namespace

ShapeWidget::ShapeWidget(const layout::ControlLayout& layout, QWidget* parent)
    : QWidget(parent), layout_(layout) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
}

void ShapeWidget::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  const int pen = std::max(1, layout_.borderWidth);
  if (layout_.fill) painter.fillRect(rect(), colour(*layout_.fill));
  // The border lies inside the rectangle, as wide as the layout says.
  painter.setPen(Qt::NoPen);
  painter.setBrush(colour(layout_.borderColour));
  const QRect r = rect();
  painter.drawRect(r.left(), r.top(), r.width(), pen);
  painter.drawRect(r.left(), r.bottom() - pen + 1, r.width(), pen);
  painter.drawRect(r.left(), r.top(), pen, r.height());
  painter.drawRect(r.right() - pen + 1, r.top(), pen, r.height());
}

}  // namespace ui
