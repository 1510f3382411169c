// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
#pragma once
// What the parts of the Qt face of a window share: window_widget.cpp (building and placing),
// window_look.cpp (fonts, palettes, sheets, the widgets of each kind), window_input.cpp (the
// user's actions and keys) and window_mirror.cpp (the model's properties onto the widgets).

#include <QColor>
#include <QFont>
#include <QString>
#include <string>

#include "form/control.h"
#include "form/typed_text.h"
#include "layout/layout.h"

class QLabel;

namespace ui {

inline QString qs(const std::string& text) {
  return QString::fromStdString(text);
}
inline QColor colour(layout::Rgb rgb) {
  return QColor(rgb.red, rgb.green, rgb.blue);
}

inline constexpr int kMaxTyped = static_cast<int>(form::kMaxTypedUnits);

// A status label (layout::ControlLayout::status): the dynamic property that marks its widget.
inline constexpr const char* kStatusProperty = "raStatus";

// One font object for all widgets of a kind.
QFont fontFor(layout::Font font);

// A status label's colour for the tone the model gave it.
void showTone(QLabel* label, form::Tone tone);

}  // namespace ui
