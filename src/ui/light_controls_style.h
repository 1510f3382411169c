// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
#pragma once
// How the controls of the black windows draw themselves so that every one is plainly visible:
// combo boxes with a light frame and a light drop-down arrow, text boxes with a light frame (or
// none) that turns bright with the keyboard focus, the option buttons' and check boxes'
// indicators small enough for their rows with a clearly visible mark and tick, and a bright
// frame on the control that has the keyboard focus.
//
// One style for the whole application, which draws a widget its way only where the window gave
// that widget a light look: a style set on each widget, or a style sheet, would cost every
// widget a style change and a polish, which made up a good part of opening an editor.

#include <QProxyStyle>

namespace ui {

enum class LightLook {
  Control,     // option buttons, check boxes and combo boxes
  FramedText,  // a text box with a light frame
  BareText,    // a text box framed only while it has the focus
};

// Gives a widget its light look; the widget is drawn by the application's style, installed
// with installLightControlsStyle().
void setLightLook(QWidget* widget, LightLook look);

// Makes LightControlsStyle the application's style, once; the base style stays the one the
// application would have had.
void installLightControlsStyle();

class LightControlsStyle : public QProxyStyle {
 public:
  int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                  const QWidget* widget = nullptr) const override;
  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
  void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                          QPainter* painter, const QWidget* widget = nullptr) const override;
  QRect subElementRect(SubElement element, const QStyleOption* option,
                       const QWidget* widget = nullptr) const override;
};

// The colours of the light controls.
inline constexpr const char* kFrameColour = "#a0a0a0";
inline constexpr const char* kFocusColour = "#ffd700";

}  // namespace ui
