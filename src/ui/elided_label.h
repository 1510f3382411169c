// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
#pragma once
// A one-line label that shows a text wider than itself cut with "…" at its end; text(), the
// tooltip and the accessible name keep the whole text.

#include <QLabel>

namespace ui {

class ElidedLabel : public QLabel {
 public:
  using QLabel::QLabel;

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace ui
