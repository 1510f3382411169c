// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
#pragma once
// What assistive technology is told about a window's controls (layout/accessible_names.h has
// the words): a captioned control is named by its caption unless its row names it better, a
// box or list by the caption of the label or button beside it, decoration leaves the tree. After
// every handler the line box, where the focus lands, carries the check strip's verdict and names
// the controls the handler showed in its accessible description, so a screen reader speaks the
// line and what the game will make of it. All of it is plain text, never markup.

#include <QLabel>
#include <QString>
#include <set>
#include <string>
#include <string_view>

#include "form/window_model.h"
#include "layout/layout.h"
#include "ui/elided_label.h"

namespace ui {

struct AccessibleText {
  QString name;
  QString description;
  bool decoration = false;  // a frame or a box no one can see: out of the accessible tree
};

// The accessible text of a control, from the window's layout and its model's controls as they
// are now.
AccessibleText accessibleTextFor(const layout::WindowLayout& layout, const form::Window& model,
                                 std::string_view control);

// Gives a control's widget its accessible text; a list also names its edit part, which holds
// the keyboard focus.
void applyAccessibleText(QWidget* widget, const AccessibleText& text);

// A window's accessible description: which editor it is.
void describeWindow(QWidget* window, std::string_view layoutId);

// Whether a widget stays out of the accessible tree.
bool isDecoration(const QWidget* widget);

// The check strip: a label, its text cut with "…" where it is too wide, that assistive
// technology sees as the window's status bar.
class StatusStrip : public ElidedLabel {
 public:
  using ElidedLabel::ElidedLabel;
};

// The line box's accessible description after every handler: the check strip's text, then the
// controls that have appeared since the handler before ("Now shown: Paremeter 2 house, Add the
// parameter.").
class LineBoxVoice {
 public:
  // The line box's description as the model stands now; the first call only notes what shows.
  QString update(const layout::WindowLayout& layout, const form::WindowModel& model);

 private:
  std::set<std::string, std::less<>> shown_;
  bool started_ = false;
};

}  // namespace ui
