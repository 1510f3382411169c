// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
#pragma once
// A command button whose caption wraps onto further lines when it is wider than the button,
// as the layouts' narrow, tall buttons ("Appear at waypoint") expect. text() keeps the caption
// as it is.

#include <QPushButton>

namespace ui {

class CaptionButton : public QPushButton {
 public:
  using QPushButton::QPushButton;

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace ui
