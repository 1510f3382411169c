// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
#pragma once
// The layouts give option buttons and check boxes rows of 11 pixels, less than the style's own
// indicator; this style draws the round and square indicators small enough to show whole.

#include <QProxyStyle>

namespace ui {

class CompactIndicators : public QProxyStyle {
 public:
  explicit CompactIndicators(int size) : size_(size) {}

  int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                  const QWidget* widget = nullptr) const override;

 private:
  int size_;
};

}  // namespace ui
