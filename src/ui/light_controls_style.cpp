// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
#include "ui/light_controls_style.h"

#include <QApplication>
#include <QPainter>
#include <QPainterPath>
#include <QStyleOption>
#include <QWidget>
#include <algorithm>
#include <optional>

namespace ui {

namespace {

// Keeps a widget's look in a dynamic property, which the style's overrides read back through
// lookOf() to choose between their own drawing and QProxyStyle's. Text boxes get their frame and
// the matching contents rectangle here; widgets with the Control look get smaller indicators, a
// focus frame and a combo box drawn from scratch. Look and style may be set in either order, but a
// look shows only while this style does the drawing.
constexpr const char* kLookProperty = "raLightLook";

std::optional<LightLook> lookOf(const QWidget* widget) {
  if (widget == nullptr) return std::nullopt;
  const QVariant look = widget->property(kLookProperty);
  // An unset property must stop here: its toInt() would give 0, which is Control, and every
  // unmarked widget would be drawn light.
  if (!look.isValid()) return std::nullopt;
  return static_cast<LightLook>(look.toInt());
}

// An empty optional equals no look, so a widget without one is not a text box.
bool isTextBox(std::optional<LightLook> look) {
  return look == LightLook::FramedText || look == LightLook::BareText;
}

QColor light() {
  return QColor(255, 255, 255);
}

bool hasFocus(const QStyleOption* option) {
  return (option->state & QStyle::State_HasFocus) != 0;
}

// A text box's one-pixel frame: light, or bright while the box has the focus; a bare box shows
// a dotted one only then.
void drawTextBox(const QStyleOption* option, QPainter* painter, LightLook look) {
  // Filled before the early return, so that a bare box without the focus still gets its
  // background.
  painter->fillRect(option->rect, option->palette.base());
  const bool focused = hasFocus(option);
  if (look == LightLook::BareText && !focused) return;
  painter->save();
  const QColor colour = focused ? QColor(kFocusColour) : QColor(kFrameColour);
  painter->setPen(QPen(colour, 1, look == LightLook::BareText ? Qt::DotLine : Qt::SolidLine));
  painter->setBrush(Qt::NoBrush);
  // A one-pixel outline covers one pixel more than its rectangle's size: for a box 100 wide, 99
  // puts the right edge on its last pixel.
  painter->drawRect(option->rect.adjusted(0, 0, -1, -1));
  painter->restore();
}

}  // namespace

void setLightLook(QWidget* widget, LightLook look) {
  widget->setProperty(kLookProperty, static_cast<int>(look));
}

// The cast finds a style installed earlier, so a repeated call changes nothing. QApplication takes
// ownership of the new one.
void installLightControlsStyle() {
  if (dynamic_cast<LightControlsStyle*>(QApplication::style()) == nullptr)
    QApplication::setStyle(new LightControlsStyle);
}

int LightControlsStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                                    const QWidget* widget) const {
  const int base = QProxyStyle::pixelMetric(metric, option, widget);
  if (lookOf(widget) != LightLook::Control) return base;
  switch (metric) {
    case PM_ExclusiveIndicatorWidth:
    case PM_ExclusiveIndicatorHeight:
    case PM_IndicatorWidth:
    // A look was found, so widget is not null here. In a row 11 pixels high, a base size of 13
    // becomes 10; a smaller base size stays.
    case PM_IndicatorHeight:
      // The indicators fit the row the layout gives the control.
      return std::min(base, widget->height() - 1);
    default:
      return base;
  }
}

QRect LightControlsStyle::subElementRect(SubElement element, const QStyleOption* option,
                                         const QWidget* widget) const {
  // Leaves out just the frame's pixel on each side, for bare boxes too, so the text does not move
  // when their frame comes with the focus.
  if (element == SE_LineEditContents && isTextBox(lookOf(widget)))
    return option->rect.adjusted(1, 1, -1, -1);
  return QProxyStyle::subElementRect(element, option, widget);
}

void LightControlsStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                       QPainter* painter, const QWidget* widget) const {
  const std::optional<LightLook> look = lookOf(widget);
  if (element == PE_PanelLineEdit && isTextBox(look)) {
    drawTextBox(option, painter, *look);
    return;
  }
  if (look != LightLook::Control) {
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    return;
  }
  // Half a pixel in, a one-pixel pen runs along pixel centres; on whole coordinates antialiasing
  // would smear it over two pixels.
  const QRectF r = QRectF(option->rect).adjusted(0.5, 0.5, -0.5, -0.5);
  const bool on = (option->state & State_On) != 0;
  switch (element) {
    case PE_IndicatorRadioButton: {
      painter->save();
      painter->setRenderHint(QPainter::Antialiasing);
      painter->setPen(QPen(light(), 1));
      painter->setBrush(Qt::black);
      // The ring is a centred circle even where the rectangle is not square.
      const qreal side = std::min(r.width(), r.height());
      const QRectF ring(r.center().x() - side / 2, r.center().y() - side / 2, side, side);
      painter->drawEllipse(ring);
      if (on) {
        painter->setPen(Qt::NoPen);
        painter->setBrush(light());
        // A quarter off each side leaves a dot half as wide as the ring: side 9 gives 4.5.
        const qreal inset = side * 0.25;
        painter->drawEllipse(ring.adjusted(inset, inset, -inset, -inset));
      }
      painter->restore();
      return;
    }
    case PE_IndicatorCheckBox: {
      painter->save();
      painter->setRenderHint(QPainter::Antialiasing);
      painter->setPen(QPen(light(), 1));
      painter->setBrush(Qt::black);
      painter->drawRect(r);
      if (on) {
        QPainterPath tick;
        // The tick's points are fractions of the box, so it scales with the indicator.
        tick.moveTo(r.left() + r.width() * 0.2, r.top() + r.height() * 0.5);
        tick.lineTo(r.left() + r.width() * 0.42, r.top() + r.height() * 0.75);
        tick.lineTo(r.left() + r.width() * 0.8, r.top() + r.height() * 0.22);
        painter->setPen(QPen(light(), std::max(1.5, r.width() / 6), Qt::SolidLine, Qt::RoundCap,
                             Qt::RoundJoin));
        painter->setBrush(Qt::NoBrush);
        painter->drawPath(tick);
      }
      painter->restore();
      return;
    }
    case PE_FrameFocusRect:
      painter->save();
      painter->setPen(QPen(QColor(kFocusColour), 1, Qt::DotLine));
      painter->setBrush(Qt::NoBrush);
      painter->drawRect(QRectF(option->rect).adjusted(0.5, 0.5, -0.5, -0.5));
      painter->restore();
      return;
    default:
      QProxyStyle::drawPrimitive(element, option, painter, widget);
  }
}

void LightControlsStyle::drawComplexControl(ComplexControl control,
                                            const QStyleOptionComplex* option, QPainter* painter,
                                            const QWidget* widget) const {
  if (control != CC_ComboBox || lookOf(widget) != LightLook::Control) {
    QProxyStyle::drawComplexControl(control, option, painter, widget);
    return;
  }
  // The style's own combo box draws its frame and arrow from the window colour, which on the
  // black windows would not show at all.
  painter->save();
  const QRect r = option->rect;
  painter->fillRect(r, option->palette.base());
  const QColor frame = hasFocus(option) ? QColor(kFocusColour) : QColor(kFrameColour);
  painter->setPen(frame);
  painter->setBrush(Qt::NoBrush);
  painter->drawRect(r.adjusted(0, 0, -1, -1));
  // Taken from the style's own geometry, so the arrow is painted where the combo box expects its
  // clicks.
  const QRect arrow = subControlRect(CC_ComboBox, option, SC_ComboBoxArrow, widget);
  painter->drawLine(arrow.left(), r.top() + 1, arrow.left(), r.bottom() - 1);
  // Switched on only now, so the straight frame and divider above stay sharp.
  painter->setRenderHint(QPainter::Antialiasing);
  painter->setPen(Qt::NoPen);
  painter->setBrush(light());
  const QPointF c = QRectF(arrow).center();
  // A quarter of the shorter side, but at least 2: an arrow area 16 by 20 gives 4, a triangle 8
  // wide.
  const qreal half = std::max(2.0, std::min(arrow.width(), arrow.height()) / 4.0);
  const QPointF points[3] = {{c.x() - half, c.y() - half / 2},
                             {c.x() + half, c.y() - half / 2},
                             {c.x(), c.y() + half / 2 + 0.5}};
  painter->drawPolygon(points, 3);
  painter->restore();
}

}  // namespace ui
