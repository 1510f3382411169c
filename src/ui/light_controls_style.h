// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
#pragma once
// How the controls of the black windows draw themselves so that every one is plainly visible:
// combo boxes with a light frame and a light drop-down arrow (as the text boxes have their
// frame), the option buttons' and check boxes' indicators small enough for their 11-pixel rows
// with a clearly visible mark and tick, and a bright frame on the control that has the keyboard
// focus.

#include <QProxyStyle>

namespace ui {

class LightControlsStyle : public QProxyStyle {
 public:
  // `indicatorSize`: the most the round and square indicators may measure, in pixels.
  explicit LightControlsStyle(int indicatorSize) : indicatorSize_(indicatorSize) {}

  int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                  const QWidget* widget = nullptr) const override;
  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
  void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                          QPainter* painter, const QWidget* widget = nullptr) const override;

 private:
  int indicatorSize_;
};

// The colours of the light controls.
inline constexpr const char* kFrameColour = "#a0a0a0";
inline constexpr const char* kFocusColour = "#ffd700";

}  // namespace ui
