// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
#pragma once
// A framed rectangle, optionally filled, that lies beneath the other controls.

#include <QWidget>

#include "layout/layout.h"

namespace ui {

class ShapeWidget : public QWidget {
 public:
  ShapeWidget(const layout::ControlLayout& layout, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  const layout::ControlLayout& layout_;
};

}  // namespace ui
