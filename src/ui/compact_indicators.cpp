// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
#include "ui/compact_indicators.h"

#include <algorithm>

namespace ui {

int CompactIndicators::pixelMetric(PixelMetric metric, const QStyleOption* option,
                                   const QWidget* widget) const {
  const int base = QProxyStyle::pixelMetric(metric, option, widget);
  switch (metric) {
    case PM_ExclusiveIndicatorWidth:
    case PM_ExclusiveIndicatorHeight:
    case PM_IndicatorWidth:
    case PM_IndicatorHeight:
      return std::min(base, size_);
    default:
      return base;
  }
}

}  // namespace ui
